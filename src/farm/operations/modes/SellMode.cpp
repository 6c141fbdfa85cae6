#include "farm/operations/modes/SellMode.h"

#include "actions/farm/ItemActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "data/user/UserProfile.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/frames/FarmUIModeMenu.h"
#include "farm/world/effects/PartsUIEffect.h"
#include "farm/world/effects/PickEffects.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {

// The sale's bar across the view's foot, its total above its buttons, and the height of a price over its item's top,
// in the layout's units.
constexpr float SaleBarHeight = 750 - 590;
constexpr float PriceHeight = 30 + 14 + 21;

}  // namespace

void SellMode::Start(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    _Enter(FarmModeType::Sell);
    _OpenBar(ModeType::Sale, _Text(TextLabel::FARM_SALE_MSG));
    // She may stand low in the view, where the total would lie across her.
    Items().KeepMyAvatarClearOfFoot(SaleBarHeight);
    Items().GrayOutSell();
    _ShowTotal();
    if (!target) return;
    OnItemTapped(target);
    if (!_selectTargetList.empty()) _EnterSellMode();
}

void SellMode::_OnButton(PartsType button) {
    if (button == PartsType::Sale) _EnterSellMode();
    if (button == PartsType::Exit) _EndSellMode();
}

void SellMode::OnItemTapped(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    const auto picked = std::ranges::find_if(_selectTargetList, [&](const auto& pick) { return pick->Item == target; });
    if (picked != _selectTargetList.end()) {
        _Release(**picked);
        _selectTargetList.erase(picked);
        GameManager::PlaySE_Cansel();
    } else if (!target->IsBusy() && CountOf(_selectTargetList) >= SaleLimit) {
        _Toast(_Text(TextLabel::FARM_SELECT_MAX));
    } else {
        if (!target->IsBusy()) _Pick(target);
        GameManager::PlaySE_OK();
    }
    _ShowTotal();
}

void SellMode::_Pick(const Handle<PartsItem>& item) {
    item->Lock(false, false);
    // An item picked at the view's foot would stand under Done, its price under the total.
    Items().KeepItemClearOfFoot(item, SaleBarHeight, PriceHeight);
    // Over its drawing's top, since at its foot the price stood across the item it names.
    const Vec2 position = item->GetTopPos();
    const auto marker =
        PartsUIEffect::Create(_farmMgr, UIEffectNo::SalePrice, 0, position.x, position.y, {item->GetSaleDeny()});
    _selectTargetList.push_back(Make<SelectItem>(item, marker));
}

void SellMode::_Release(const SelectItem& pick) {
    if (IsOnFarm(pick.Item)) pick.Item->Unlock();
    if (pick.Effect) pick.Effect->GetComponent<Effect::EffectSalePrice>()->Remove();
}

void SellMode::_ReleaseAll() {
    for (const auto& pick : std::exchange(_selectTargetList, {})) _Release(*pick);
}

void SellMode::_ShowTotal() const {
    int total = 0;
    for (const auto& pick : _selectTargetList) {
        if (IsOnFarm(pick->Item)) total += pick->Item->GetSaleDeny();
    }
    Frame().SetSalePrice(total);
}

void SellMode::_EnterSellMode() {
    const auto onAnswer = [this](bool isSelect) {
        if (isSelect && _IsRunning()) _Run(_Sell());
    };
    // The hint above and the total below, which the question's ribbon and frame cut in the letterbox's lower screen.
    std::vector<Handle<SceneObject>> barParts;
    if (const auto& bar = Frame().UIModeMenu()) barParts = {bar->Require("message_win"), bar->Require("totalPrice")};
    Registry::Get(Keys::AskSale)({_selectTargetList.begin(), _selectTargetList.end()}, Bind(this, onAnswer),
                                 UISortOrder::ModalDefault, std::move(barParts));
}

Routine SellMode::_Sell() {
    const FarmTouchBlock block;
    const auto param = Make<ActionFarmParam>();
    for (const auto& pick : _selectTargetList) {
        param->Add(Make<ActionHistorySell>(pick->GetKey(), 1));
        Function().RemoveMoveData(pick->GetKey());
    }
    Function().AddActionMoveData(*param);
    const int coinsBefore = Profile()->deny;
    const auto action = Make<ActionFarmSell>(Profile(), param);
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        _ShowChanges(result->updateFarmItems);
        _ToastEarned(Profile()->deny - coinsBefore);
    } else {
        _ActionExecFailed(*result);
    }
    _ReleaseAll();
    _ShowTotal();
}

void SellMode::_ToastEarned(int earned) {
    // As the warehouse's sale says it, since the bar's total has gone back to 0.
    std::string words = Localize("売却しました！");
    if (earned > 0)
        words += "\n" + Strings::Replace(Localize("#num#コインを手に入れました。"), "#num#", Format::Grouped(earned));
    _Toast(words);
}

void SellMode::_EndSellMode() {
    // Done reads like the end of a sale: picks left unsold are dropped, and said to be.
    const bool isUnsold = std::ranges::any_of(_selectTargetList, [](const auto& pick) { return IsOnFarm(pick->Item); });
    Items().ReleaseGrayOut();
    _ReleaseAll();
    _LeaveToFarm();
    if (isUnsold) _Toast(Localize("選んだものは売らずにそのまま置いておきます。"));
}

}  // namespace MrlApp::Scenes::Farm
