/*
 * Runs the dialog where the player picks items, jewels or money to fill a gauge, with the picks
 * adding up until they are used or reset. Create opens the scene for a recovery type, and OnStart
 * pairs each offer that has a place in the scene with a Category holding its stock. A tap checks
 * _CanChoose, takes from the stock and adds the worth to _gauge->AddParam, after which _UpdateAll
 * redraws the dialog from that state. Chosen stacks and AddParam describe the same picks, so they
 * have to change together; _ResetChoices clears both.
 */
#include "items/dialogs/ModalItemRecovery.h"

#include <functional>

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemRecoveryList.h"
#include "items/dialogs/RecoveryItemThumbnail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "tutorial/TutorialManager.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalItemRecovery);

namespace {

using Type = UserFarmItemRecovery::Type;
using Frame = UserFarmItemRecovery::FrameType;

// By recovery type.
constexpr std::array SceneNames{"modal_ap_recovery_ui_01", "modal_ep_recovery_ui_01", "modal_bp_recovery_ui_01",
                                "modal_feed_replenish_ui_00"};
// Limits handed to GetNumString for the two balance labels, along with the plus mark that belongs
// to each.
constexpr int MostJewelsShown = 99'999;
constexpr int MostMoneyShown = 99'999'999;

// Asking the scene changer leaves no flag behind when a scene change takes the dialog away.
bool IsOpen() {
    // Looks for the scenes of all four types, so an open dialog of one type also keeps out the
    // others.
    return std::ranges::any_of(SceneNames,
                               [](const char* name) { return static_cast<bool>(GameManager::GetSceneNode(name)); });
}

// One daily maximum covers the three gauges together. With a maximum of 5 and counts of 2, 1 and 1
// the sum is 4, so one more view of whichever kind is left.
bool HasAdvertsLeft() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    return profile.adRecoverApDayCount + profile.adRecoverEpDayCount + profile.adRecoverBpDayCount <
           profile.adRecoverDayCountMax;
}

// Where the button sits depends on the frame: for Other the target is itself the button, an item
// cell has it in "base", and jewels and money both use "BTN_stone_recovery". Setup and redraw both
// come through here, so they act on the same button.
Handle<Button> ButtonOf(const SceneObject& target, Frame frame) {
    if (frame == Frame::Other) return target.GetComponent<Button>();
    return target.Require<Button>(frame == Frame::Item ? "base" : "BTN_stone_recovery");
}

// Red tells that something from this stock is among the picks. The resting colour comes from the
// caller: black for items and jewels, white for money.
void ShowCount(const Handle<Text>& label, const std::string& count, const RecoveryStock& stock, Color untouchedColor) {
    label->SetText(count);
    label->color = stock.Chosen.empty() ? untouchedColor : GameManager::PublicColors().fontUIRedColor;
}

void ShowJewels(const SceneObject& target, const RecoveryStock& stock, const UserFarmItemRecovery::Category& offer) {
    target.Require<Text>("TXM_plus20")->SetText(RecoveryItemThumbnail::PlusText(offer.RecoveryNum));
    // The price before the tap: the count beside it is the balance.
    target.Require<Text>("TXM_button_tx1")
        ->SetText(fmt::format(fmt::runtime(Localize("{}ジェム\nで補充")), offer.ConsumeNum));
    ShowCount(
        target.Require<Text>("have_stone/TX_have_num"),
        Utility::GetNumString(stock.TopCount(), MostJewelsShown, true, target.Find("have_stone/IMG_overflow_plus")),
        stock, GameManager::PublicColors().fontUIBlackColor);
}

// The counterpart of ShowJewels, with the balance label and its plus mark in another place in the
// scene.
void ShowMoney(const SceneObject& target, const RecoveryStock& stock, const UserFarmItemRecovery::Category& offer) {
    target.Require<Text>("TXM_plus20")->SetText(RecoveryItemThumbnail::PlusText(offer.RecoveryNum));
    target.Require<Text>("TXM_button_tx1")
        ->SetText(fmt::format(fmt::runtime(Localize("{}デニー\nで補充")), offer.ConsumeNum));
    ShowCount(
        target.Require<Text>("TX_DennyNum"),
        Utility::GetNumString(stock.TopCount(), MostMoneyShown, true, target.Find("TX_DennyNum/IMG_overflow_plus")),
        stock, GameManager::PublicColors().fontUIWhiteNormalColor);
}

}  // namespace

// Returns false when a recovery dialog is already open. Nothing is opened then and `actionEnd` is
// not stored, so a caller must not wait for it.
bool ModalItemRecovery::Create(Type type, const Ref<ThumbnailManager>& thumbMgr, const Ref<ClickEvents>& clickEvents,
                               int sortOrder, const SceneArgument::Handler& actionEnd) {
    if (IsOpen()) return false;
    const auto argument = Make<SceneArgument>();
    argument->RecoveryType = type;
    argument->ThumbMgr = thumbMgr;
    argument->ClickEvents = clickEvents;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    // The type's number is the index into SceneNames, so the array has to keep the order of the
    // enum. A type added without a name makes at() throw instead of reading past the end.
    const std::string sceneName = SceneNames.at(ToInt(type));
    GameManager::SceneAddFromAssetBundle(fmt::format("downloads/common/scenes/{}.ab", sceneName), sceneName, argument);
    return true;
}

Routine ModalItemRecovery::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<SceneArgument>();
    // Without an argument of the expected kind the dialog builds one from its own recoveryType, so
    // the code below can rely on _sceneArgument being set.
    if (!_sceneArgument) {
        _sceneArgument = Make<SceneArgument>();
        _sceneArgument->RecoveryType = recoveryType;
    }
    Enter(*_sceneArgument, clickLayerNo);
    const auto catalogue = UserFarmItemRecovery::Create(recoveryType);
    co_await NextFrame();

    _SetupButtons();
    FollowGauge(gauge, _sceneArgument->RecoveryType, 0);
    _SetupCategories(*catalogue, Frame::Item, recoveryItemButtons);
    // With a single target, only the offer with the smallest RecoveryNum of this frame gets a
    // place. The same goes for the two calls below.
    _SetupCategories(*catalogue, Frame::Jewel, {recoveryJewelButton});
    _SetupCategories(*catalogue, Frame::Deny, {recoveryDenyButton});
    _SetupCategories(*catalogue, Frame::Other, {recoveryOtherButton});
    _UpdateAll();
    if (recoveryType == Type::AP)
        GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::AP_Recovery_Home, Tutorial::LocateBelow(Owner()));
    // Switched on last, when the categories have been built and _UpdateAll has filled in the
    // labels and button states.
    canvasTop->Owner()->SetActive(true);
}

void ModalItemRecovery::_SetupButtons() {
    // Ties a button name to a member handler and a sound, so that each button below takes one
    // line.
    const auto add = [this](std::string_view name, Routine (ModalItemRecovery::*handler)(), SoundNumber sound) {
        _clickEvents->AddClick(clickLayerNo, Find<Button>(name), Bind(this, handler), {}, {}, sound);
    };
    add("BTN_Close", &ModalItemRecovery::_OnClose, ClickEvents::CloseSound);
    add("BTN_yameru", &ModalItemRecovery::_OnClose, ClickEvents::CloseSound);
    add("BTN_reset", &ModalItemRecovery::_OnReset, MrlSE::se0001);
    add("BTN_use", &ModalItemRecovery::_OnUse, ClickEvents::CloseSound);
    // The feed dialog gets no video handler; the daily views counted in HasAdvertsLeft cover AP,
    // EP and BP.
    if (recoveryType != Type::Feed) add("BTN_video", &ModalItemRecovery::_OnVideo, ClickEvents::CloseSound);
    add("BTN_other_off", &ModalItemRecovery::_OnNoOtherItem, MrlSE::se0003);
    // The grey buttons say what they wait for, where a tap went unanswered; the word goes once the button lights.
    const auto sayWhenRefused = [this](std::string_view name, std::function<const char*()> words) {
        // A button that is not found is passed over, so the same calls can serve scenes with
        // different sets of buttons.
        if (const auto button = Find<Button>(name)) {
            // The lambda outlives this call, so it owns its handle and its `words` instead of
            // referring to the locals. `words` is a function because the reason is worked out at
            // the tap, when the gauge may stand differently than at setup.
            button->onRefusedClick.Add(this, [button = Handle<Button>(button), words = std::move(words)] {
                UICommonMessage::SayWhileGrey(button, Localize(words()), UISortOrder::MessageOnModal);
            });
        }
    };
    sayWhenRefused("BTN_use", [] { return "使うアイテムを選んでから使ってください。"; });
    sayWhenRefused("BTN_reset", [] { return "まだ何も選んでいません。アイテムをタップして選んでください。"; });
    sayWhenRefused("BTN_video", [this] {
        // The full gauge is tested first, so it is the reason given even when the day's videos are
        // used up as well.
        return _gauge->IsParamMax() ? "ゲージはもう満タンです" : "今日はもう動画を見られません。また明日どうぞ。";
    });
}

// Gives the offers of one frame to the scene objects, smallest recovery first; equal ones keep the
// catalogue's order. Offers of 50, 10 and 20 with two targets put 10 and 20 on show and leave out
// 50. Surplus targets are left as the scene has them.
void ModalItemRecovery::_SetupCategories(const UserFarmItemRecovery& catalogue, Frame frame,
                                         const std::vector<Handle<SceneObject>>& targets) {
    // A copy, because the catalogue is read again for the next frame and must not lose the offers
    // erased here.
    auto offers = catalogue.Categories;
    std::erase_if(offers, [frame](const auto& offer) { return offer->FrameType != frame; });
    std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->RecoveryNum; });
    const auto handler = frame == Frame::Other ? &ModalItemRecovery::_OnOtherButton : &ModalItemRecovery::_OnUseButton;
    for (int i = 0; i < std::min(CountOf(offers), CountOf(targets)); ++i) {
        // An unset target uses up its position: the offer with the same index is left out and not
        // moved on to the next target.
        if (!targets[i]) continue;
        // Held as a Ref of its own and captured by value below. A reference to the vector's
        // element would dangle once _categories grows and moves its contents.
        const Ref<Category> category = _categories.emplace_back(Make<Category>());
        category->Original = offers[i];
        category->Target = targets[i];
        category->Stock = RecoveryStock(catalogue, offers[i]);
        _clickEvents->AddClick(clickLayerNo, ButtonOf(*targets[i], frame),
                               Bind(this, [this, handler, category] { return (this->*handler)(category); }));
        // Refused taps arrive by different ways. Jewel and money buttons report them themselves,
        // while an item cell is covered by IMG_disabled, a button with its own click handler.
        if (frame == Frame::Jewel || frame == Frame::Deny)
            ButtonOf(*targets[i], frame)->onRefusedClick.Add(this, [this, category] { _SayRefillRefused(*category); });
        if (frame == Frame::Item)
            _clickEvents->AddClick(clickLayerNo, targets[i]->Require<Button>("IMG_disabled"),
                                   Bind(this, [this, category] { return _OnCellRefused(category); }), {}, {},
                                   MrlSE::se0003);
    }
}

// Changes the state but redraws no category, so callers go on to _UpdateAll.
void ModalItemRecovery::_ResetChoices() {
    _gauge->Reset();
    for (const auto& category : _categories) category->Stock.Reset();
}

// Redraws from the current state and takes no hint of what changed, so it can follow any change to
// the picks.
void ModalItemRecovery::_UpdateAll() {
    const auto enable = [this](std::string_view name, bool isEnabled) {
        if (const auto button = Find<Button>(name)) button->SetInteractable(isEnabled);
    };
    // One pick in one category is enough to light both BTN_reset and BTN_use.
    const bool hasChoice =
        std::ranges::any_of(_categories, [](const auto& category) { return !category->Stock.Chosen.empty(); });
    enable("BTN_reset", hasChoice);
    enable("BTN_use", hasChoice);
    enable("BTN_video", !_gauge->IsParamMax() && HasAdvertsLeft());
    _gauge->Update();
    // The categories share one gauge, so a pick in one can leave no room for the others. That is
    // why each is redrawn and not just the one tapped.
    for (const auto& category : _categories) _UpdateCategory(*category);
}

void ModalItemRecovery::_UpdateCategory(Category& category) {
    const auto& offer = *category.Original;
    const bool canChoose = _CanChoose(category);
    ButtonOf(*category.Target, offer.FrameType)->SetInteractable(canChoose);
    switch (offer.FrameType) {
        case Frame::Item: return _UpdateItemButton(category, canChoose);
        case Frame::Jewel: return ShowJewels(*category.Target, category.Stock, offer);
        case Frame::Deny: return ShowMoney(*category.Target, category.Stock, offer);
        case Frame::Other:
            // Nothing held to list: the grey cover says so where the list would open empty.
            if (const auto cover = Find("BTN_other_off")) cover->SetActive(category.Stock.Items.empty());
            return;
    }
}

void ModalItemRecovery::_UpdateItemButton(Category& category, bool canChoose) {
    const SceneObject& target = *category.Target;
    const auto& offer = *category.Original;
    // The cover is the reverse of the button state set in _UpdateCategory. Both come from the same
    // canChoose, so a cell is either open to a pick or covered.
    target.Require("IMG_disabled")->SetActive(!canChoose);
    target.Require<Text>("TXM_plus_num")
        ->SetText(offer.IsFullRecovery ? Utility::GetCommonText(TextLabel::COMMON_RECOVERY_FULL)
                                       : RecoveryItemThumbnail::PlusText(offer.RecoveryNum));
    ShowCount(target.Require<Text>("TX_have_num"), std::to_string(category.Stock.TopCount()), category.Stock,
              GameManager::PublicColors().fontUIBlackColor);

    const auto top = category.Stock.Top();
    // With nothing on top of the stock the picture falls back on the offer's TopId, so an empty
    // cell still shows which item belongs there.
    const auto master = Utility::GetItemData(top ? top->KindId() : offer.TopId);
    const auto resource = master ? Utility::GetItemResourceData(master) : nullptr;
    // Each tap redraws each cell, so the picture is loaded only when its name differs from the one
    // last asked for, which Thumb remembers. A missing resource keeps the picture as it is.
    if (!resource || resource->thumbnail == category.Thumb) return;
    category.Thumb = resource->thumbnail;
    _thumbMgr->LoadImage(target.Require<RawImage>("RIMG_item"), category.Thumb);
}

Routine ModalItemRecovery::_OnUseButton(Ref<Category> category) {
    if (!_CanChoose(*category)) co_return;
    // Choose marks the pick in the stock and returns what it is worth, which keeps the gauge in
    // step: with AddParam at 20, a pick worth 10 makes it 30.
    _gauge->AddParam += category->Stock.Choose();
    _UpdateAll();
}

// The Ref is taken by value because this routine waits for the list to close, and the category has
// to live until it resumes.
Routine ModalItemRecovery::_OnOtherButton(Ref<Category> category) {
    if (!_CanChoose(*category)) co_return;
    const auto closed = UIUtility::CreateWaitProcedure();
    // The list is given the current AddParam, so it knows what the picks made so far already add.
    ModalItemRecoveryList::Create(recoveryType, category->Stock.Items, _gauge->AddParam, _thumbMgr, _clickEvents, 0,
                                  closed->EndModal());
    co_await closed;
    const auto list = closed->Argument<ModalItemRecoveryList::SceneArgument>();
    // Cancelling leaves earlier picks as they were, so there is nothing to redraw.
    if (list->IsCancel) co_return;
    // Each entry adds its RecoveryNum once, whatever number the stack holds. Two entries worth 10
    // and 20 raise AddParam from 5 to 35.
    for (const auto& stack : list->UseItems) {
        category->Stock.Chosen.push_back(stack);
        _gauge->AddParam += stack->Item->RecoveryNum;
    }
    // The gauge may have filled up while the list was going away.
    if (_gauge->IsCurMax()) _ResetChoices();
    // Needed on both paths, to show either the new picks or the cleared ones.
    _UpdateAll();
}

Routine ModalItemRecovery::_OnCellRefused(Ref<Category> category) {
    // The stock is tested first, so a cell with nothing on top says so even when the gauge is full
    // too.
    const char* words = !category->Stock.Top() ? "この回復アイテムを持っていません" : "ゲージはもう満タンです";
    UICommonMessage::Create(Localize(words), {}, UISortOrder::MessageOnModal);
    co_return;
}

// Here the full gauge comes first, so a lack of jewels or coins is named only while there is still
// room. Telling Jewel from the rest is enough, as this is hooked up for Jewel and Deny alone.
void ModalItemRecovery::_SayRefillRefused(const Category& category) const {
    const char* words = _gauge->IsParamMax()                           ? "ゲージはもう満タンです"
                        : category.Original->FrameType == Frame::Jewel ? "ジェムが足りません。"
                                                                       : "コインが足りません。";
    UICommonMessage::Create(Localize(words), {}, UISortOrder::MessageOnModal);
}

// Reached through the BTN_other_off cover, which _UpdateCategory shows while the Other stock has
// no items.
Routine ModalItemRecovery::_OnNoOtherItem() {
    UICommonMessage::Create(Localize("ほかに使えるアイテムを持っていません"), {}, UISortOrder::MessageOnModal);
    // Makes the function a coroutine, as its Routine return type calls for, although it has
    // nothing to wait for.
    co_return;
}

Routine ModalItemRecovery::_OnReset() {
    _ResetChoices();
    _UpdateAll();
    co_return;
}

// BTN_Close and BTN_yameru both lead here, so leaving by either takes the same way out.
Routine ModalItemRecovery::_OnClose() { co_await _CloseAndDelete(); }

}  // namespace MrlApp::Parts::UI
