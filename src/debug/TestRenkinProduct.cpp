/*
 * Drives the alchemy result screen from a small form: dropdowns and a toggle pick the animation
 * names, and the start button builds dummy prizes and hands both to RenkinResultUI. The scene's
 * start routine resolves the widgets before it binds any handler, because the handlers use the
 * stored handles unchecked. The canvas is hidden while the result is up, and EndProduct, passed
 * along as a callback, shows it again. The three numbered name tables run in parallel, so one
 * clamped index from InItemNum fits them all.
 */
#include "debug/TestRenkinProduct.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/UISortOrder.h"
#include "data/response/AlchemyReplies.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "shops/alchemy/AlchemyRecords.h"
#include "shops/alchemy/RenkinResultUI.h"

REGISTER_COMPONENT(TestRenkinProduct);

using namespace MrlApp;
using namespace Platform;

namespace {

constexpr int EffectCount = 11;
constexpr int ResultOrder = UISortOrder::MainMenuOnModal;
constexpr float CameraDepth = -3;

// Fills the pattern with 1 to EffectCount, so "start_{:02}" gives start_01 at index 0 and start_11
// at index 10. The pattern is a runtime value, which fmt accepts only through fmt::runtime.
std::vector<std::string> Numbered(const char* pattern) {
    std::vector<std::string> names;
    for (int i = 1; i <= EffectCount; ++i) names.push_back(fmt::format(fmt::runtime(pattern), i));
    return names;
}

// Gives an empty string when the value lies outside the list, as with value 0 on a list without
// options.
std::string OptionOf(const Handle<Dropdown>& list) {
    const auto& options = list->Options();
    return list->Value() >= 0 && list->Value() < CountOf(options) ? options[list->Value()] : std::string();
}

}  // namespace

const std::vector<std::string> TestRenkinProduct::ItemNumEffect = Numbered("renkin_item_{:02}");
const std::vector<std::string> TestRenkinProduct::anim_start = Numbered("start_{:02}");
const std::vector<std::string> TestRenkinProduct::anim_start_platinum = Numbered("start_platinum_{:02}");

Routine TestRenkinProduct::OnStart(Ref<SceneArgument>) {
    CanvasObj = Owner()->Require<SceneObject>("Canvas");
    StartBtn = CanvasObj->Require<Button>("StartBtn");
    InItemNum = CanvasObj->Require<SceneObject>("InItemLabel")->Require<Dropdown>("InItemNum");
    IsPlatinum = CanvasObj->Require<Toggle>("IsPlatinum");
    PrizeNum = CanvasObj->Require<SceneObject>("PrizeNumLabel")->Require<Dropdown>("PrizeNum");
    NomalSelectGroup = CanvasObj->Require<SceneObject>("Nomal");
    TypeSelect = NomalSelectGroup->Require<SceneObject>("SelectLabel")->Require<Dropdown>("TypeSelect");
    PatternSelect01 = NomalSelectGroup->Require<SceneObject>("PatternLabel01")->Require<Dropdown>("PatternSelect01");
    PatternSelect02 = NomalSelectGroup->Require<SceneObject>("PatternLabel02")->Require<Dropdown>("PatternSelect02");
    PatternSelect02Obj = NomalSelectGroup->Require<SceneObject>("PatternLabel02");

    IsPlatinum->onValueChanged.Add(Owner(), Bind(this, &TestRenkinProduct::OnIsPlatinumChange));
    TypeSelect->onValueChanged.Add(Owner(), Bind(this, &TestRenkinProduct::OnTypeSelected));
    // Fills the pattern lists for type 0 at once, without waiting for a first change of
    // TypeSelect.
    OnTypeSelected(0);
    // The lambda settles on the overload without arguments; a bare &TestRenkinProduct::OnStart
    // could mean either of the two.
    StartBtn->onClick.Add(Owner(), Bind(this, [this] { OnStart(); }));
    // Started on its own and not awaited, so this routine finishes without waiting for
    // GameManager.
    StartRoutine(this, GlobalWait());
    for (const auto& camera : Camera::AllLive()) {
        if (camera && camera->IsEnabled()) camera->depth = CameraDepth;
    }
    co_return;
}

Routine TestRenkinProduct::GlobalWait() { co_await GameManager::Ready(); }

// Rebuilds both pattern lists from empty. Type 1 alone has a second part, so PatternSelect02 is
// shown and filled only there; an unknown index leaves both lists empty.
void TestRenkinProduct::OnTypeSelected(int index) {
    PatternSelect01->ClearOptions();
    PatternSelect02->ClearOptions();
    switch (index) {
        case 0:
            PatternSelect01->AddOptions(anim_normal_product);
            PatternSelect02Obj->SetActive(false);
            break;
        case 1:
            PatternSelect01->AddOptions(anim_step_product_first);
            PatternSelect02Obj->SetActive(true);
            PatternSelect02->AddOptions(anim_step_product_latter);
            break;
        case 2:
            PatternSelect02Obj->SetActive(false);
            PatternSelect01->AddOptions(anim_medama_product);
            break;
        default: PatternSelect02Obj->SetActive(false); break;
    }
    // The old selection may lie past the new list: index 4 fits the five normal patterns but not
    // the three of type 1.
    PatternSelect01->SetValue(0);
}

// The normal group can go out of sight with the toggle on, since AnimationList then ignores its
// dropdowns.
void TestRenkinProduct::OnIsPlatinumChange(bool isPlatinum) {
    NomalSelectGroup->SetActive(!isPlatinum);
    if (isPlatinum) PatternSelect01->AddOptions(anim_special_product);
}

// Names come out in the order start, pattern, second pattern. With InItemNum at 2, type 1 and both
// patterns at 0 the list is start_03, stop_S_S_Silver, restart_S_Gold.
std::vector<std::string> TestRenkinProduct::AnimationList() const {
    const int index = std::clamp(InItemNum->Value(), 0, EffectCount - 1);
    if (IsPlatinum->IsOn()) return {anim_start_platinum[index], anim_special_product.front()};
    std::vector<std::string> list = {anim_start[index], OptionOf(PatternSelect01)};
    if (TypeSelect->Value() == 1) list.push_back(OptionOf(PatternSelect02));
    return list;
}

void TestRenkinProduct::OnStart() {
    std::vector<Ref<Parts::Alchemy::PrizeLottery>> prizes;
    // The dropdown value counts from 0, so value 0 makes one prize and value 9 makes ten.
    for (int i = 0; i <= PrizeNum->Value(); ++i) {
        Types::Response::Alchemy::LotteryItem dummy;
        dummy.is_new = true;
        dummy.desc = Localize("ダミーだよ");
        dummy.rarity = static_cast<std::uint8_t>(Random::Range(1, 4));
        dummy.type = 1;
        dummy.value = PrizeItem;
        prizes.push_back(Make<Parts::Alchemy::PrizeLottery>(dummy));
    }
    const auto price = Make<Parts::Alchemy::Price>(Types::Response::Alchemy::Price{});
    CanvasObj->SetActive(false);
    // The same clamp as in AnimationList, so the item effect and the start animation carry the
    // same number.
    const int effect = std::clamp(InItemNum->Value(), 0, EffectCount - 1);
    Scenes::Renkin::RenkinResultUI::Create(nullptr, price, price->PayType, prizes, {}, {},
                                           Bind(this, &TestRenkinProduct::EndProduct), ResultOrder, AnimationList(),
                                           ItemNumEffect[effect], nullptr, {}, {});
}

void TestRenkinProduct::EndProduct() { CanvasObj->SetActive(true); }
