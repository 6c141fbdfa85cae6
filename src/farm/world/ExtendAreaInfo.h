#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/FarmEnums.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Scenes::Farm {

NAMED_ENUM(ExtendItemType, int, Lv, Deny, Item);

// One thing that the next extension asks of the player.
class IExtendItem : public Object {
public:
    virtual ExtendItemType Type() const = 0;
    // It can never be met.
    virtual bool IsLimit() const { return false; }
    // It only holds a place in the list.
    virtual bool IsDummy() const { return false; }
    // It is met.
    virtual bool IsRequip() const = 0;
    virtual std::string RequipText() const = 0;
};

// What a farm's next extension costs, and whether the player can pay.
class ExtendAreaInfo : public Object {
public:
    static constexpr int LimitLevel = 9999;
    static constexpr int DemmyQuntity = 9999;

    struct LevelInfo : IExtendItem {
        explicit LevelInfo(int level) : requipLv(level) {}
        ExtendItemType Type() const override { return ExtendItemType::Lv; }
        bool IsLimit() const override { return requipLv >= LimitLevel; }
        bool IsRequip() const override;
        std::string RequipText() const override;

        int requipLv;
    };

    struct DenyInfo : IExtendItem {
        explicit DenyInfo(int deny) : requipDeny(deny) {}
        ExtendItemType Type() const override { return ExtendItemType::Deny; }
        bool IsRequip() const override;
        std::string RequipText() const override;

        int requipDeny;
    };

    struct FarmItemInfo : IExtendItem {
        explicit FarmItemInfo(Ref<DataTypeValue> cost);
        ExtendItemType Type() const override { return ExtendItemType::Item; }
        bool IsDummy() const override { return data->quantity >= DemmyQuntity; }
        bool IsRequip() const override { return haveNum >= data->quantity; }
        std::string RequipText() const override;

        Ref<DataTypeValue> data;
        // In the warehouse, when this was made.
        int haveNum = 0;
    };

    explicit ExtendAreaInfo(const Ref<UserFarmInfo>& farmInfo);

    // The present stage, and the next or -1.
    int PrevAreaNum() const;
    int NextAreaNum() const;

    int RequireJewelNum() const;
    // Jewels may take the place of the money and the items; and the player can pay that way now.
    bool IsJewelClear() const;
    bool IsJewelOk() const;

    Ref<IExtendItem> RequireLv() const { return items.front(); }
    // The money and the items.
    std::vector<Ref<IExtendItem>> RequireItems() const { return {items.begin() + 1, items.end()}; }
    // Every requirement is met.
    bool IsItemOk() const;

    const FarmNo farmNo;
    const Ref<UserFarmExtend> uExtend;
    // The level comes first.
    std::vector<Ref<IExtendItem>> items;
};

}  // namespace MrlApp::Scenes::Farm
