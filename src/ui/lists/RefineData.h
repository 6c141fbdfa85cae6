#pragma once

#include "common/Prelude.h"
#include "data/enums/ListEnums.h"
#include "data/user/UserOption.h"

namespace MrlApp::Parts::UI {

// The screens that have a filter; also the number of its saved group.
NAMED_ENUM(RefineDispType, int, Warehouse, Processing, GeneralStore, Shop, Post, PointExchange, PictureBook, OtomoList,
           PiyoHouse, Max);

// One screen's list filter. It works on a copy of the saved one, which only SetModify writes back.
class RefineData : public Object {
public:
    // The bits of the category filter.
    NAMED_MEMBER_ENUM(CategoryType, int, Plant = 2, Animal, Exterior, Material, Recovery, Other, Limited, Food, Feed,
                      Map, Item, Craft, Exchange, Accessory, Costume, Farm, SubFarm, Azukari, Ext_Table, Ext_Chair,
                      Ext_Fence, Ext_Tile, Ext_WaterSide, Ext_Other, Album_Otomo, Album_Enemy, Album_Processed,
                      Album_Cattle, Max);

    // The places of the three filters in a saved group.
    static constexpr int TypePeriod = 0, TypeCategory = 1, TypeRoot = 2;
    // The bits of the period filter.
    static constexpr int PeriodNormal = 0, PeriodLimited = 1, PeriodMax = 2;
    // The values that narrow nothing.
    static constexpr int PeriodAll = 0, PeriodAllF = 3, CategoryAll = 0, RootAll = 1;
    // The companion lists test these bits, not those of CategoryType.
    static constexpr int CategoryFarm = 14, CategorySubFarm = 15, CategoryAzukari = 16;

    void SetupData(RefineDispType dispType);
    // Also writes these values into the saved group.
    void SetData(RefineDispType dispType, int defPeriod, int defCategory, int defRootIndex);
    void ResetData() { _Write(*optionFilter, PeriodAll, CategoryAll, RootAll); }
    void SetModify();

    bool IsRefine() const { return _Period() != PeriodAll || _Category() != CategoryAll || GetRoot() != RootAll; }
    // Whether such an item passes.
    bool IsPeriodFlag(int flag) const { return _Period() == PeriodAll || _IsPeriodFlag(flag); }
    bool IsCategoryFlag(int flag) const { return _Category() == CategoryAll || _IsCategoryFlag(flag); }
    bool IsCategoryFlag(CategoryType category) const { return IsCategoryFlag(ToInt(category)); }
    // The bare bits.
    bool _IsPeriodFlag(int flag) const { return optionFilter->IsOn(TypePeriod, flag); }
    bool _IsCategoryFlag(int flag) const { return optionFilter->IsOn(TypeCategory, flag); }
    RestrictPeriod GetRestrictPeriod() const;
    int GetRoot() const { return optionFilter->GetFilterFlag(TypeRoot); }

    void SetRoot(int value) { optionFilter->SetFilterFlag(TypeRoot, value); }
    void OnPeriodFlag(int flag, bool isOn) { optionFilter->SetOn(TypePeriod, flag, isOn); }
    void OnCategoryFlag(int flag, bool isOn) { optionFilter->SetOn(TypeCategory, flag, isOn); }

private:
    static void _Write(UserOption::FilterGroup& group, int period, int category, int root);
    int _Period() const { return optionFilter->GetFilterFlag(TypePeriod); }
    int _Category() const { return optionFilter->GetFilterFlag(TypeCategory); }

    Ref<UserOption::FilterGroup> optionFilterOrg;
    Ref<UserOption::FilterGroup> optionFilter;
};

}  // namespace MrlApp::Parts::UI
