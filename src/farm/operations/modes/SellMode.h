#pragma once

#include "farm/operations/SelectItem.h"
#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Taps pick and unpick items; the bar adds up their prices and offers the sale. The mode stays open after one.
class SellMode : public FarmModeBase {
public:
    static constexpr int SaleLimit = 10;

    using FarmModeBase::FarmModeBase;

    // A target is picked, and its sale offered, at once.
    void Start(const Handle<PartsItem>& target);
    void OnItemTapped(const Handle<PartsItem>& target);

private:
    void _OnButton(PartsType button) override;
    void _Pick(const Handle<PartsItem>& item);
    static void _Release(const SelectItem& pick);
    void _ReleaseAll();
    void _ShowTotal() const;
    void _EnterSellMode();
    Routine _Sell();
    static void _ToastEarned(int earned);
    void _EndSellMode();

    std::vector<Ref<SelectItem>> _selectTargetList;
};

}  // namespace MrlApp::Scenes::Farm
