/*
 * Runs the frame shown on another player's farm: status, favourite mark, season, help gauge,
 * presents and the ways out. _OnStart fills it from the visited owner's profile and the farm
 * manager, and registers presses according to whether the owner is an NPC, a guild mate or has a
 * sub farm. Presses that open a window or message start a modal and wait for its end. Favourite
 * edits go to the server without a modal, with the toggle locked meanwhile. Moves to the owner's
 * other farm store start data and then change the scene.
 */
#include "farm/ui/frames/UIOtherFarmFrame.h"

#include "actions/farm/VisitActions.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/FarmStartData.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/dialogs/ModalPresent.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/ui/visiting/ModalUserSearch.h"
#include "farm/world/FarmManager.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Farm.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(UIOtherFarmFrame);

namespace {

constexpr int DialogOrder = UISortOrder::MainMenuOnModal;

// Looked up afresh on each call, so the watchers and routines read the owner's profile as it
// stands at that moment.
const OwnerProfile& Visited() { return *GameManager::UserData->OwnerProf; }

void MoveTo(std::string memberId, bool isSubFarm) {
    // The start data is stored before the scene change is asked for, so that it is in place when
    // the change begins.
    GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData,
                                                       Make<FarmStartData>(std::move(memberId), isSubFarm));
    GameManager::SceneChange(SceneId::SceneMoveFarm);
}

// The heart's answer takes the place of a word still standing from an earlier tap, rather than following it in turn.
// It is asked for once that word has gone: the same word still standing would count as said.
Routine SayInPlaceOfAnyWord(std::string words) {
    // The words are taken by value because the routine can be suspended below, by which time a
    // caller's temporary would be gone.
    if (GameManager::GetSceneNode(UI::UICommonMessage::SceneName)) {
        GameManager::SceneDelete(UI::UICommonMessage::SceneName);
        co_await Until([] { return !GameManager::GetSceneNode(UI::UICommonMessage::SceneName); });
    }
    UI::UICommonMessage::Create(words, {}, DialogOrder);
}

// A favourite edit that was refused, or never answered, is no success.
bool HasFailed(const MirrelActionResult& result) {
    return !result.IsOk() && result.ResultCode != MirrelActionResultCode::Unexecuted;
}

}  // namespace

void UIOtherFarmFrame::Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                              const FlagAction& actionSelect, const FlagAction& actionHome) {
    // Main and sub farm share one scene; the type alone tells them apart.
    _Create(farmMgr->IsSubFarm() ? Type::OtherFarmSub : Type::OtherFarm, farmMgr, actionBegin, actionSelect, actionHome,
            AssetBundleName, SceneName);
}

// The first reason that applies wins: the player's own standing, then the owner's, then the
// presents left. If both the player and the owner are barred, the player hears about their own
// side.
std::optional<int> UIOtherFarmFrame::PresentRefusal() {
    if (GameManager::UserData->Profile->isSendGift == 0) return TextLabel::FARM_PRESENT_JOIN_TIME;
    if (!Visited().isSendGift) return TextLabel::FARM_PRESENT_OWNER_JOIN_TIME;
    if (Visited().presentLeft <= 0) return TextLabel::FARM_PRESENT_LIMT;
    return std::nullopt;
}

void UIOtherFarmFrame::_OnStart() {
    _CanvasSetup(CanvasName);
    _SetupStatus();
    UpdateSeason(FarmMgr()->Season());
    // The mark has no action of its own: a tap says the season it shows, where it went unanswered.
    Require<Image>("season_mark")->raycastTarget = true;
    _AddClick("season_mark", &UIOtherFarmFrame::_OnSeasonMark, MrlSE::se0008);

    // Stricter than the test in _SetupHelpGauge: an NPC that counts as a member gets the gauge but
    // no present button.
    const bool isMate = FarmMgr()->IsMember() && !FarmMgr()->IsNpc();
    Require("BTN_present")->SetActive(isMate);
    if (isMate) _AddClick("BTN_present", &UIOtherFarmFrame::_OnPresent, MrlSE::se0008);
    _SetupHelpGauge();
    _AddClick("BTN_userList", &UIOtherFarmFrame::_OnUserList, MrlSE::se0008);
    _SetupFarmChange();
    _AddClick("BTN_Backhome", &UIOtherFarmFrame::_OnBackHome, MrlSE::se0000);
}

// Prefers the object's Button and falls back to its Image, so plain pictures such as the season
// mark can be pressed too. The named object should carry one of the two.
void UIOtherFarmFrame::_AddClick(std::string_view name, Routine (UIOtherFarmFrame::*press)(), MrlSE sound) {
    const Handle<SceneObject> target = Require(name);
    const Handle<Component> button = target->GetComponent<Button>();
    FarmMgr()->ClickEvents()->AddClick(ClickLayer, button ? button : Handle<Component>(target->GetComponent<Image>()),
                                       Bind(this, press), {}, {}, sound);
}

void UIOtherFarmFrame::_SetupStatus() {
    UpdateThumbnail();
    _AddClick("Upper_L/Frame", &UIOtherFarmFrame::_OnOtherProfile, MrlSE::se0008);
    Require<Text>("Upper_L/TXM_LevelNum")->SetText(std::to_string(Visited().farmLevel));
    Require<Text>("Upper_L/TX_userName")->SetPlainText(Visited().nickname);
    // On an NPC's farm the name plate takes no press, while the picture frame above still opens
    // the profile.
    if (!FarmMgr()->IsNpc()) _AddClick("Upper_L/userNamePlate", &UIOtherFarmFrame::_OnOtherProfile, MrlSE::se0008);
    _SetupFavorite();
}

void UIOtherFarmFrame::_SetupFavorite() {
    _tgFavorite = Require<Toggle>("TG_favorite");
    const bool isNpc = FarmMgr()->IsNpc();
    // Looked up with Find and tested, so a layout without this picture is accepted; the parts
    // fetched with Require are not optional in this way.
    if (const auto lock = Find("TG_favorite/IMG_favorite_cardamon")) lock->SetActive(isNpc);
    if (isNpc) {
        _tgFavorite->SetIsOnWithoutNotify(false);
        // A toggle that cannot be used gives no answer to a tap, so favorite_locked is shown and
        // takes the press to explain why.
        _tgFavorite->SetInteractable(false);
        Require("TG_favorite/favorite_locked")->SetActive(true);
        _AddClick("TG_favorite/favorite_locked", &UIOtherFarmFrame::_OnFavoriteLocked, MrlSE::se0003);
        return;
    }
    // Set before listening, so that only the player's own changes are sent.
    _tgFavorite->SetIsOnWithoutNotify(Visited().userRelation == Relation::Favorite);
    // The listener is a plain callback, so the edit, which waits for the server, is started as a
    // routine of its own.
    _tgFavorite->onValueChanged.Add(this, Bind(this, [this](bool isOn) { StartRoutine(this, _EditFavorite(isOn)); }));
}

Routine UIOtherFarmFrame::_OnFavoriteLocked() {
    StartModal();
    UI::UICommonMessage::Create(FarmMgr()->GetText(TextLabel::FARM_FAVORITE_GUIDE_LOCKED),
                                Bind(this, &UIOtherFarmFrame::OnModalEnd), DialogOrder);
    co_await WaitEndModal();
}

Routine UIOtherFarmFrame::_OnSeasonMark() {
    const char* words = nullptr;
    switch (FarmMgr()->Season()) {
        case Season::Summer: words = "#name#さんの牧場は今、夏です。"; break;
        case Season::Autumn: words = "#name#さんの牧場は今、秋です。"; break;
        case Season::Winter: words = "#name#さんの牧場は今、冬です。"; break;
        // Spring has no case of its own and is covered by the default.
        default: words = "#name#さんの牧場は今、春です。"; break;
    }
    StartModal();
    UI::UICommonMessage::Create(
        Strings::Replace(Localize(words), "#name#", Platform::TextLayout::Literal(Visited().nickname)),
        Bind(this, &UIOtherFarmFrame::OnModalEnd), DialogOrder);
    co_await WaitEndModal();
}

// Sends the change the player has already made on the toggle, then either confirms it in words or
// puts the mark back. The toggle is locked until the answer comes, so a second edit cannot overlap
// the first.
Routine UIOtherFarmFrame::_EditFavorite(bool isAdd) {
    _tgFavorite->SetInteractable(false);
    const auto action = Make<ActionOtherFavoriteEdit>(Visited().memberId, isAdd);
    co_await action->ASyncExecute();
    _tgFavorite->SetInteractable(true);
    if (!HasFailed(*action->Result)) {
        // The heart alone changes colour: the player is told what it did.
        const auto words =
            Localize(isAdd ? "#name#さんをお気に入りに登録しました。" : "#name#さんをお気に入りから外しました。");
        co_await SayInPlaceOfAnyWord(
            Strings::Replace(words, "#name#", Platform::TextLayout::Literal(Visited().nickname)));
        co_return;
    }
    // The mark must not claim what the server did not record.
    _tgFavorite->SetIsOnWithoutNotify(Visited().userRelation == Relation::Favorite);
    co_await SayInPlaceOfAnyWord(action->Result->Message);
}

void UIOtherFarmFrame::_SetupHelpGauge() {
    const bool isMate = FarmMgr()->IsMember();
    const auto gauge = Require("Assist_Gauge");
    gauge->SetActive(isMate);
    // Leaves _sliderAp and _tmpAp unset for strangers, so code outside the watcher below must not
    // count on them.
    if (!isMate) return;
    _sliderAp = Require<Slider>("Assist_Gauge");
    _tmpAp = gauge->Require<Text>("TXM_Num");
    _sliderAp->SetMaxValue(HelpGaugeMax);
    // Slider and number show different limits: the bar is helpLeft out of 5, the text what remains
    // of the player's 50. With helpLeft 2 and 47 helps given, the bar stands at 2 and the text
    // reads 3; a count above 50 reads 0.
    Watch(
        this, [] { return std::pair(Visited().helpLeft, Visited().helpCountAll); },
        [this](std::pair<int, int> helps) {
            _sliderAp->SetValue(static_cast<float>(helps.first));
            _tmpAp->SetText(std::to_string(HelpsLeftInAll(helps.second)));
        });
}

void UIOtherFarmFrame::_SetupFarmChange() {
    const auto button = Require("BTN_farmChange");
    const bool hasSubFarm = Visited().IsExistSubFarm();
    // Without a sub farm it would lead nowhere.
    button->SetActive(hasSubFarm);
    // The label names where the press leads, not where the player is: mainFarm shows on the sub
    // farm and subFarm on the main one.
    button->Require("mainFarm")->SetActive(hasSubFarm && FarmMgr()->IsSubFarm());
    button->Require("subFarm")->SetActive(hasSubFarm && !FarmMgr()->IsSubFarm());
    if (hasSubFarm) _AddClick("BTN_farmChange", &UIOtherFarmFrame::_OnFarmChange, MrlSE::se0000);
}

void UIOtherFarmFrame::UpdateThumbnail() {
    DownloadImage::LoadImage(Require<RawImage>("Upper_L/RIMG_UserIcon"), Visited().thumbnailUrl);
}

void UIOtherFarmFrame::UpdateSeason(Season season) {
    // The image is looked up once and kept for later season changes.
    if (!_imgSeason) _imgSeason = Require<Image>("season_mark");
    _imgSeason->sprite = FarmMgr()->GetSprite(_HiokuriOtherSpriteNames.at(ToInt(season)));
}

// ---- Presses

Routine UIOtherFarmFrame::_OnOtherProfile() {
    StartModal();
    // The window reports through OnOtherProfileEnd whether the player chose to go to the sub farm.
    Registry::Get(Keys::OpenProfileOther)(Bind(this, &UIOtherFarmFrame::OnOtherProfileEnd), DialogOrder);
    co_await _WaitEndWindow();
}

Routine UIOtherFarmFrame::_WaitEndWindow() {
    // The mark reaches the screen's top edge, beyond a window's top, so its ring showed round the window's close X.
    const Handle<SceneObject> mark = Require("season_mark");
    mark->SetActive(false);
    co_await WaitEndModal();
    // The handle is tested again because the mark may have been destroyed during the wait.
    if (mark) mark->SetActive(true);
}

// A move leaves the modal unended, since the scene change replaces this frame; without a move the
// modal must be ended here to release _WaitEndWindow.
void UIOtherFarmFrame::OnOtherProfileEnd(bool toSubFarm) {
    if (toSubFarm) {
        MoveTo(Visited().memberId, true);
    } else {
        OnModalEnd();
    }
}

Routine UIOtherFarmFrame::_OnPresent() {
    const std::optional<int> refusal = PresentRefusal();
    StartModal();
    if (refusal) {
        UI::UICommonMessage::Create(FarmMgr()->GetText(*refusal), Bind(this, &UIOtherFarmFrame::OnModalEnd),
                                    DialogOrder);
    } else {
        ModalPresent::Create(FarmMgr(), Bind(this, &UIOtherFarmFrame::OnModalEnd));
        // The present window hides the season mark while it is open; the refusal message uses the
        // plain wait below and leaves the mark in place.
        co_return co_await _WaitEndWindow();
    }
    co_await WaitEndModal();
}

Routine UIOtherFarmFrame::_OnUserList() {
    StartModal();
    ModalUserSearch::Create(Bind(this, &UIOtherFarmFrame::_ActionUserSearchList), DialogOrder);
    co_await _WaitEndWindow();
}

// An argument that is null or of another kind, or a missing menu, simply closes the search. The
// guild change is started as a separate routine, so the modal ends without waiting for it.
void UIOtherFarmFrame::_ActionUserSearchList(const Ref<SceneArgument>& arg) {
    const auto search = arg.As<ModalUserSearchArgument>();
    const auto menu = FarmMgr() ? FarmMgr()->FarmFrame->MainMenu() : nullptr;
    if (search && search->IsGuild && menu) StartRoutine(this, menu->_OnChangeGuild());
    OnModalEnd();
}

Routine UIOtherFarmFrame::_OnFarmChange() {
    StartModal();
    // Passes the opposite of the present farm: from the sub farm the flag is false and leads to
    // the main one. Nothing here ends the modal, so it lasts until the scene changes.
    MoveTo(Visited().memberId, !FarmMgr()->IsSubFarm());
    co_await WaitEndModal();
}

Routine UIOtherFarmFrame::_OnBackHome() {
    StartModal();
    MoveToFarm(false);
    co_await WaitEndModal();
}

}  // namespace MrlApp::Scenes::Farm
