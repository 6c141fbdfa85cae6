#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// The four durations of one auto-play effect, each with the warehouse items that start it.
class UserFarmItemPremium : public Object {
public:
    // Auto watering and auto exploring.
    NAMED_MEMBER_ENUM(Type, std::uint8_t, OmaMizu, OmaTan);

    struct UItem : Object {
        // In minutes.
        int EffectTime = 0;
        // A copy of the warehouse item.
        Ref<Types::UserFarmItem> UserFarmItem;

        // Is valid only for a period.
        bool IsLimit() const;
        int Priority() const;
    };

    struct Category : Object {
        int Idx = 0;
        // In minutes.
        int EffectTime = 0;
        int ConsumeNum = 1;
        // The farm item whose picture shows when the player has none.
        int TopId = 0;
        std::vector<Ref<UItem>> Items;
    };

    static Ref<UserFarmItemPremium> Create(Type type);

    // Empty for a category that is not one of these.
    std::vector<Ref<UItem>> GetUserFarmItems(const Ref<Category>& category) const;

    Type ItemType{};
    FunctionType TargetFunctionType{};
    std::vector<Ref<Category>> Categories;
};

}  // namespace MrlApp::Parts
