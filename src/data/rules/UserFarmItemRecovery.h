#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// The ways to refill one gauge, each with the warehouse items that serve it.
class UserFarmItemRecovery : public Object {
public:
    NAMED_MEMBER_ENUM(Type, std::uint8_t, AP, EP, BP, Feed);
    // What a use is paid with. Other is for owned items that fit no fixed amount.
    NAMED_MEMBER_ENUM(FrameType, std::uint8_t, Item, Jewel, Deny, Other);

    // The item functions that give the amount and the price of the currency offers.
    static constexpr int ApRecoverFunctionId = 22;
    static constexpr int EpRecoverFunctionId = 26;
    static constexpr int BpRecoverFunctionId = 41;
    static constexpr int FeedRecoverFunctionId = 29;

    struct Item : Object {
        int RecoveryNum = 0;

        // Is valid only for a period.
        virtual bool IsLimit() const { return false; }
        virtual int Priority() const { return 0; }
    };

    struct UItem : Item {
        // A copy of the warehouse item.
        Ref<Types::UserFarmItem> UserFarmItem;

        bool IsLimit() const override;
        int Priority() const override;
    };

    struct DenyItem : Item {
        int Have = 0;
    };

    struct JewelItem : Item {
        int Have = 0;
    };

    struct Category : Object {
        UserFarmItemRecovery::FrameType FrameType{};
        int RecoveryNum = 0;
        int ConsumeNum = 1;
        // The farm item whose picture shows when the player has none.
        int TopId = 0;
        bool IsFullRecovery = false;
        std::vector<Ref<Item>> Items;
    };

    static Ref<UserFarmItemRecovery> Create(Type type);

    // Empty, or null, for a category that is not one of these.
    std::vector<Ref<UItem>> GetUserFarmItems(const Ref<Category>& category) const;
    Ref<DenyItem> GetDenyItem(const Ref<Category>& category) const;
    Ref<JewelItem> GetJewelItem(const Ref<Category>& category) const;
    Ref<DenyItem> GetDenyItem() const { return GetDenyItem(_First(FrameType::Deny)); }
    Ref<JewelItem> GetJewelItem() const { return GetJewelItem(_First(FrameType::Jewel)); }
    std::vector<Ref<UItem>> GetAllUserFarmItems() const;

    Type RecoveryType{};
    FunctionType TargetFunctionType{};
    std::vector<Ref<Category>> Categories;

private:
    Ref<Category> _Add(FrameType frame, int recoveryNum);
    void _AddCurrency(FrameType frame, int functionId);
    void _AddOwnedItems();
    Ref<Category> _First(FrameType frame, std::optional<int> recoveryNum = {}) const;
    template <class Kind>
    std::vector<Ref<Kind>> _ItemsOf(const Ref<Category>& category) const;
};

}  // namespace MrlApp::Parts
