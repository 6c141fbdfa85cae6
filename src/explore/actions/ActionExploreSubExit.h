#pragma once

#include "explore/actions/ActionExploreSubMove.h"

namespace MrlApp::Parts::ExploreSub {

// Leaves the explore after an area clear, or as a check point clear, and sells what was marked for sale.
class ActionExploreSubExit : public ActionExplore::SubExploreAction {
public:
    struct RequestData : Object {
        struct SellItem : Object {
            int deny = 0;
            // "type_value_quantity"
            std::vector<std::string> items;
            FIELDS(deny, items);
        };

        bool isCheckPointClear = false;
        std::vector<Ref<Request::UpdateOtomo>> update_otomos;
        std::vector<Ref<Request::UseItem>> use_items;
        Ref<SellItem> sell_item = Make<SellItem>();
        Ref<Request::CheckData> check_data = Make<Request::CheckData>();
        FIELDS(isCheckPointClear, update_otomos, use_items, sell_item, check_data);
    };

    explicit ActionExploreSubExit(bool isCheckPointClear) : _isCheckPointClear(isCheckPointClear) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    void _CheckInput();
    Ref<RequestData> _CreateForm();

    bool _isCheckPointClear;
    bool _isUseItemToOtomo = false;
};

// Abandons the explore, in a battle or outside one.
class ActionExploreSubRetire : public ActionExplore::SubExploreAction {
public:
    struct RequestData : Object {
        std::vector<Ref<Request::UpdateOtomo>> update_otomos;
        std::vector<Ref<Request::UseItem>> use_items;
        Ref<Request::CheckData> check_data = Make<Request::CheckData>();
        FIELDS(update_otomos, use_items, check_data);
    };

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
};

// Marks gathered items as sold; the exit sells them. Sends nothing.
class ActionExploreSubSelling : public ActionExplore::SubExploreAction {
public:
    // Raises for an item marked already, or one without a price.
    void AddItem(const Ref<ExploreTreasureItem>& item);
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    std::vector<Ref<ExploreTreasureItem>> _items;
};

// Reports the items used outside battle, whose effects the battle step has applied already.
class ActionExploreSubUseItem : public ActionExplore::SubExploreAction {
public:
    struct RequestData : Object {
        std::vector<Ref<Request::UpdateOtomo>> update_otomos;
        std::vector<Ref<Request::UseItem>> use_items;
        Ref<Request::CheckData> check_data = Make<Request::CheckData>();
        FIELDS(update_otomos, use_items, check_data);
    };

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts::ExploreSub
