#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// Which master items take part in the change of day.
namespace FarmMovedayManager {

bool GetIsFarmItemChange(int farmItemId);
bool GetIsFarmItemChangeByFoodCost(int farmItemId);
bool GetIsFarmItemChangeByChange(int farmItemId);
bool GetIsOtomo(int farmItemId);

}  // namespace FarmMovedayManager

// One day on the main farm: the food is settled, items grow or wither by their rules, and companions rest.
class ActionFarmMoveday : public ActionFarm {
public:
    explicit ActionFarmMoveday(const Ref<UserProfile>& inUser);

private:
    struct FoodCostInfo {
        int foodCostSubTotal;
        // The store covers the day.
        bool isFoodFull;
    };

    void ExecuteAction(ActionHistory& record) override;
    Season GetSeason() const override { return season; }
    void Discard() override;

    void ExecuteActionMoveday();
    void SetFarmItemChange();
    static FoodCostInfo getFoodCostInfo();

    void ExecuteFood(const FoodCostInfo& cost);
    void AddFood();
    void SubFoodByFoodFull();
    void ChangeByFoodShortage();
    void ChangeByFoodFull();
    void FoodUpdate();
    // False when the item stays as it is.
    bool _ChangeForm(const Ref<UserFarmItem>& item, int farmItemId);

    void ChangeFarmItems();
    void ExecuteActionMovedayByChange(const Ref<UserFarmItem>& item);

    void RecoverOtomos();
    void RecoverOtomo(const UserOtomo& otomo, const UserFarmItem& item);

    // Of the day that begins.
    Season season{};
    std::vector<Ref<UserFarmItem>> tempItems;
    int foodSub = 0;
    int foodAdd = 0;
    // Feeding changes the real items, as the day's rules go by the new form. These are their old master ids.
    std::vector<std::pair<Ref<UserFarmItem>, int>> _formsBefore;
};

}  // namespace MrlApp::Parts
