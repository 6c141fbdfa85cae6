/*
 * Prepares and starts a trip to one check point. OnStart loads texts and decks, initDlgDesplay
 * fills the dialog from the scene argument and the last saved deck, and the arrows change the
 * selection kept in StartExpInfo. Departure runs through BtnFuncHome to CheckExploreStart, which
 * forms a party if there is none, asks up to two questions, sends the request and either changes
 * scene or shows why it was refused. The push state guards the buttons throughout, so each path
 * that keeps the dialog open has to turn pushing back on.
 */
#include "explore/ocean/StartExploreUI.h"

#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/sound/MrlSound.h"
#include "data/VolatilityKey.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "explore/actions/ActionExplore.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/ModalAutoSetting.h"
#include "explore/ocean/ModalNoOtomoErr.h"
#include "explore/ocean/OceanRules.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "items/dialogs/ModalUsePremium.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "texts/Common.h"
#include "texts/Island.h"
#include "texts/Myhome.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(StartExploreUI);

namespace {

using ResultCode = MirrelActionResultCode;
using Farm::ModalUsePremium;
using Farm::ModalUsePremiumArgument;
using Parts::UI::ButtonData;
using Parts::UI::ModalCommon;
using Parts::UI::ModalCommonYesNo;
using Parts::UI::ModalItemRecovery;
// EndFunc_Close hands one of these to ActionDel.
constexpr int GoHome = 1, BackToMap = 0;
// The first deck of each kind, used for automatic forming. They must agree with NormalFirst and
// RaidFirst in partsExplorePrepare.cpp, from which list places are counted.
constexpr int AutoDeckNormal = 1, AutoDeckRaid = 11;

}  // namespace

// SceneName and CanvasName are written before an instance exists, so they are shared rather than
// held by each dialog.
void StartExploreUI::Create(const Callback<void(int)>& actionDel, const Ref<CheckPoint>& mData,
                            const Ref<Parts::ActionGetOceanArea::ActionResult>& result, bool isRaid, bool isClear,
                            const Handle<SceneObject>& parentObj, const Handle<Parts::HObjectAvatarCsl>& avatarCls,
                            const std::map<std::string, Ref<Sprite>>& iconSprite) {
    SceneName = DialogSceneName;
    CanvasName = DialogCanvasName;
    const auto argument = Make<StartExploreArgument>();
    argument->ActionDel = actionDel;
    argument->Masterdata = mData;
    argument->OceanResult = result;
    argument->ParentObj = parentObj;
    argument->IsRaid = isRaid;
    argument->IsClear = isClear;
    argument->InitDeckNo = 0;
    argument->AvatarCls = avatarCls;
    argument->IconSprite = iconSprite;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, DialogSceneName, argument);
}

std::string_view StartExploreUI::GetSpriteNameIcon(const std::string& iconName) {
    // The result indexes the table directly, so it has to lie from 0 to 6.
    return spriteNamesimaIcon[GetNameToIndex(iconName, CountOf(spriteNamesimaIcon))];
}

Routine StartExploreUI::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<StartExploreArgument>();
    // Masterdata is read without a check from here on. OceanResult may be null and is tested where
    // the cost is worked out.
    if (!_sceneArg || !_sceneArg->Masterdata) co_return DeleteScene();
    // Must come before GetOtomoDeck, which asks for raid or normal decks by this flag. The deck
    // key, the auto-play box and the checks at departure read it too.
    StartExpInfo().IsRaidMode = _sceneArg->IsRaid;
    SetSceneName(DialogSceneName, DialogCanvasName);
    co_await GetTextUnitData(TextLabel::FILE_MYHOME, fst);
    co_await GetTextUnitData(TextLabel::FILE_COMMON, Scd);
    co_await GetTextUnitData(TextLabel::FILE_ISLAND, Trd);
    co_await GetOtomoDeck();

    SetModalSceneData(DialogSceneName, DialogCanvasName, ThisModalOrder);
    SetPushButon(BtnNameClose, Bind(this, &StartExploreUI::BtnFuncClose));
    SetPushButon(BtnNameDepature, Bind(this, &StartExploreUI::BtnFuncHome));
    SetPushButon("BTN_omakase_on", Bind(this, &StartExploreUI::BtnFuncOmakaseOn));
    SetPushButon("BTN_omakase_off", Bind(this, &StartExploreUI::BtnFuncOmakaseOff));
    SetPushButon("BTN_omakase_setting", Bind(this, &StartExploreUI::BtnFuncOmakaseSetting));
    SetPushButon("BTN_premium", Bind(this, &StartExploreUI::BtnFuncPremium));
    // Needs the texts and decks loaded above. A deck request that failed leaves the party area in
    // its empty state instead of stopping the dialog.
    initDlgDesplay();
    SetPushEnable(true);
}

void StartExploreUI::initDlgDesplay() {
    auto& info = StartExpInfo();
    GetIconObject();
    InitIconText();
    // Fills the list that InitOtomoIdx searches, so it has to come first. The number looked up is
    // the one CheckExploreStart saves at departure, kept apart for raids; with none saved, 0
    // selects the first entry.
    GetOtomoDataList();
    const auto deckKey = info.IsRaidMode ? VolatilityKey::ExpRaidDeckNo : VolatilityKey::ExpDeckNo;
    info.InitOtomoIdx(GameManager::GetVolatilityData<std::int16_t>(deckKey, 0));
    // Adds to the lists without clearing them, so a repeat must go through UpdateAccessoryManager.
    // It makes at most one accessory set, which leaves the accessory arrows hidden below nothing
    // to switch between.
    info.GetAccessorySetDataList();
    const auto accessories = GetGameObject(PartsAcceTop, CanvasName);
    SetActiveObject(BtnNameGuideR, false, Below(accessories));
    SetActiveObject(BtnNameGuideL, false, Below(accessories));

    const auto& point = *_sceneArg->Masterdata;
    SetTextMesh("TX_checkpointName", point.name, CanvasName);
    SetTextMesh("TX_areasNum", CountOf(point.Areas), CanvasName);
    SetTextMesh("TX_conditionst", point.GoCond.desc, CanvasName);
    SetActiveObject("IMG_BossMark", point.isBoss, CanvasName);
    SetActiveObject("TXM_Clear", _sceneArg->IsClear, CanvasName);
    UpdateEpInfo();
    CreateEpGauge("EP_Gauge", CanvasName, "TXM_Time", "");

    const std::string symbol(GetSpriteNameIcon(point.iconName));
    // A symbol missing from the map leaves the image as the scene has it.
    if (const auto found = _sceneArg->IconSprite.find(symbol); found != _sceneArg->IconSprite.end()) {
        if (const auto image = GetPart<Image>("IMG_AreaSymbol", CanvasName)) image->sprite = found->second;
    }
    // Also works out IsBadParty for the selected party, which BtnFuncHome relies on.
    SetOtomoPartyDsplay();
    SetAccessoryDsplay();
    SetEquipDsplay();
    SetOmatan();
    _modalcanvas->Owner()->SetActive(true);
}

// Without ocean data the cost falls back to the master value, but at least 1: a useEp of 0 shows
// as 1. UpdateFuncPlus calls this again after asking for new ocean data.
void StartExploreUI::UpdateEpInfo() {
    const int useEp = _sceneArg->Masterdata->useEp;
    const int cost = _sceneArg->OceanResult ? _sceneArg->OceanResult->GetCheckPointEP(useEp) : std::max(useEp, 1);
    SetTextMesh("TX_EPNum", cost, CanvasName);
    SetTextMeshColor("TX_EPNum", Parts::UI::OceanRules::CostColor(cost, useEp), CanvasName);
}

// ---- Auto-play

int StartExploreUI::_GetPremiumRestTime() {
    return Utility::CalcRemainingTime(GameManager::UserData->Profile->exploreAutoExpireTime);
}

void StartExploreUI::SetOmatan() {
    // A raid returns before _isUpdateTime is set, so OnFrame does no premium check.
    if (StartExpInfo().IsRaidMode) {
        for (const auto* name : {"BTN_omakase_on", "BTN_omakase_off", "BTN_premium", "BTN_omakase_setting"})
            SetActiveObject(name, false, CanvasName);
        // The box says why it is empty.
        SetActiveObject("TX_omakase_raid", true, CanvasName);
        return;
    }
    _SetOmatanOnOff(GameManager::UserData->Option->isOmaTanOn);
    const int rest = _GetPremiumRestTime();
    // Starts the check in OnFrame while premium time is left. BtnFuncPremium calls SetOmatan again
    // after premium is used, which starts it anew.
    _isUpdateTime = rest > 0;
    _SetOmaPremiumOnOff(rest > 0);
}

// Each button names the state it shows: BTN_omakase_on is visible while auto-play is on, and
// pressing it switches auto-play off. The choice is stored and marked modified even when it is the
// same as before.
void StartExploreUI::_SetOmatanOnOff(bool isOn) {
    SetActiveObject("BTN_omakase_on", isOn, CanvasName);
    SetActiveObject("BTN_omakase_off", !isOn, CanvasName);
    GameManager::UserData->Option->isOmaTanOn = isOn;
    GameManager::UserData->Option->SetModify();
}

void StartExploreUI::_SetOmaPremiumOnOff(bool isOn) {
    SetActiveObject("BTN_omakase_setting", isOn, CanvasName);
    SetActiveObject("BTN_premium", !isOn, CanvasName);
}

// Looks at the premium time about once a second. Taking 1 off instead of setting 0 keeps the
// remainder: 0.98 plus a frame of 0.05 is 1.03, and 0.03 carries on. When the time has run out,
// the premium button replaces the settings and the check stops.
void StartExploreUI::OnFrame() {
    if (!_isUpdateTime) return;
    _updateTime += Time::Delta();
    if (_updateTime < 1) return;
    _updateTime -= 1;
    const int rest = _GetPremiumRestTime();
    if (rest < 1) _SetOmaPremiumOnOff(false);
    _isUpdateTime = rest > 0;
}

void StartExploreUI::BtnFuncOmakaseOn() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _SetOmatanOnOff(false);
    SetPushEnable(true);
}

void StartExploreUI::BtnFuncOmakaseOff() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _SetOmatanOnOff(true);
    SetPushEnable(true);
}

void StartExploreUI::BtnFuncOmakaseSetting() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    Parts::UI::ModalAutoSetting::Create(Bind(this, [this](const Ref<SceneArgument>&) { SetPushEnable(true); }),
                                        MessageModalOrder);
}

void StartExploreUI::BtnFuncPremium() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // A move to the shop deletes this dialog and its parent, so pushing is left alone. Every other
    // answer, a null one included, ends by turning pushing back on.
    ModalUsePremium::Create(UserFarmItemPremium::Type::OmaTan,
                            Bind(this,
                                 [this](const Ref<SceneArgument>& answer) {
                                     const auto premium = answer.As<ModalUsePremiumArgument>();
                                     if (premium && premium->IsMoveShop) return DeleteThisScene();
                                     // A premium period that began here turns the button into the settings.
                                     if (premium && premium->IsUsed) SetOmatan();
                                     SetPushEnable(true);
                                 }),
                            MessageModalOrder);
}

// ---- Arrows and accessories

void StartExploreUI::BtnFuncOtomoArrow(bool next) {
    // Unlike the base class version, this calls no BtnFuncOtomoArrowPlus. The redraw also
    // recomputes IsBadParty for the new party.
    if (!StartExpInfo().SftSelectPartyIndex(next)) return;
    GameManager::PlaySE_OK();
    SetOtomoPartyDsplay();
}

void StartExploreUI::BtnFuncAccessoryArrow(bool next) {
    if (!StartExpInfo().SftSelectAccessoryIndex(next)) return;
    GameManager::PlaySE_OK();
    SetAccessoryDsplay();
}

// Waits for the Explore master data before asking for the ocean areas. If that request gives no
// result, the old ocean data stays and the cost is drawn from it.
Routine StartExploreUI::UpdateFuncPlus() {
    Parts::UI::CheckPointUI::SetOcenaUpdate(true);
    GameManager::MasterData->Load(GameMasterData::LoadType::Explore);
    co_await Until([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Explore); });
    const auto action = Make<Parts::ActionGetOceanArea>(GameManager::UserData->Profile);
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (const auto result = action->GetASyncResult(operation)) _sceneArg->UpdateOceanData(result);
    UpdateEpInfo();
}

// ---- Departure

void StartExploreUI::BtnFuncHome() {
    if (!CheckPushEnable()) return;
    // IsBadParty dates from the last SetOtomoPartyDsplay and means that a companion is in the Weak
    // condition. It stops raids here; a normal departure goes on to the server's reply.
    if (StartExpInfo().IsRaidMode && StartExpInfo().IsBadParty) {
        GameManager::PlaySE(MrlSE::se0003);
        ModalCommon::Create(Localize("戦闘不能なおともが編成されています\nこの編成ではレイドバトルはできません"), {},
                            true, GetNextSortOrder());
        return SetPushEnable(true);
    }
    // From here CheckExploreStart owns the push state and turns it back on in each way out except
    // a successful start.
    StartRoutine(this, CheckExploreStart());
}

Routine StartExploreUI::ConnectFunc_Omakase() {
    const int deckNo = StartExpInfo().IsRaidMode ? AutoDeckRaid : AutoDeckNormal;
    const auto form = Make<Parts::ActionOtomo>(GameManager::UserData->Profile);
    form->AutoDeck(static_cast<OtomoDeckNoType>(deckNo), Parts::ActionOtomo::AutoType::Balance);
    const auto formed = form->ASyncExecute();
    co_await formed;
    // Only a deck that was formed is saved. The decks are fetched again either way, and
    // CheckExploreStart then tests once more for a party.
    if (formed->Result && formed->Result->IsOk()) {
        const auto save = Make<Parts::ActionOtomo>(GameManager::UserData->Profile);
        save->EndDeck();
        co_await save->ASyncExecute();
    }
    co_await GetOtomoDeck();
    GetOtomoDataList();
    StartExpInfo().InitOtomoIdx(deckNo);
    SetOtomoPartyDsplay();
}

Routine StartExploreUI::CheckExploreStart() {
    if (!GameManager::IsSceneChangeOK()) co_return SetPushEnable(true);
    GameManager::PlaySE_OK();
    const auto action = Make<Parts::ActionExplore>(GameManager::UserData->Profile);
    action->Initialize();

    auto party = StartExpInfo().GetSelectParty();
    if (!party) {
        co_await ConnectFunc_Omakase();
        party = StartExpInfo().GetSelectParty();
        if (!party) {
            GameManager::PlaySE(MrlSE::se0003);
            Parts::UI::ModalNoOtomoErr::Create(Bind(this, &StartExploreUI::CloseFunc_NoOtomoModal),
                                               Parts::UI::OceanRules::CommonMessageOrder);
            co_return SetPushEnable(true);
        }
    }
    if (StartExpInfo().IsSelectDeckInEquipOtomo()) {
        // Must be reset before the dialog opens, as an answer left from an earlier question would
        // end the wait below at once.
        _answer = -1;
        ModalCommonYesNo::Create(GetGameText(TextLabel::ISTEXT_WARNING_GO_FOR_SOUGU_IN_DECK, Trd),
                                 Bind(this, [this] { _answer = 1; }), Bind(this, [this] { _answer = 0; }), true,
                                 Parts::UI::OceanRules::CommonMessageOrder,
                                 Bind(this, [this](const Ref<SceneArgument>&) {
                                     // Closing without a choice counts as no. The test keeps an
                                     // answer already given.
                                     if (_answer < 0) _answer = 0;
                                 }));
        co_await Until([this] { return _answer >= 0; });
        if (_answer != 1) co_return SetPushEnable(true);
    }
    // A raid is fought with BP alone: without the cheapest attack's worth the trip would spend its EP for nothing.
    if (StartExpInfo().IsRaidMode &&
        GameManager::UserData->Profile->BpCur() < Scenes::Explore::ConfigRaid::RAID_USEBP_L) {
        // Same handshake as above. A raid can ask both questions in turn, and a yes here goes on
        // to the request despite the low BP.
        _answer = -1;
        ModalCommonYesNo::Create(Localize("BPがありません\nレイドボスへの攻撃にはBPが必要です\nこのまま出発しますか？"),
                                 ButtonData::Type::Green, Localize("出発する"), Bind(this, [this] { _answer = 1; }),
                                 ButtonData::Type::Red, Localize("やめる"), Bind(this, [this] { _answer = 0; }), true,
                                 Parts::UI::OceanRules::CommonMessageOrder,
                                 Bind(this, [this](const Ref<SceneArgument>&) {
                                     if (_answer < 0) _answer = 0;
                                 }));
        co_await Until([this] { return _answer >= 0; });
        if (_answer != 1) co_return SetPushEnable(true);
    }

    const auto& point = *_sceneArg->Masterdata;
    action->StartExplore(point.checkpointId, party->deckNo, 0);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto& result = operation->Result;
    switch (result->ResultCode) {
        case ResultCode::Ok:
            // All of this is stored before the scene change. The deck number goes under the key
            // that initDlgDesplay reads: raid deck 12 is then found again at place 1 of the list.
            GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore,
                                                         static_cast<std::int16_t>(point.checkpointId));
            GameManager::SetVolatilityData<bool>(VolatilityKey::ExpRaidMode, StartExpInfo().IsRaidMode);
            GameManager::SetVolatilityData<std::int16_t>(
                StartExpInfo().IsRaidMode ? VolatilityKey::ExpRaidDeckNo : VolatilityKey::ExpDeckNo,
                static_cast<std::int16_t>(party->deckNo));
            GameManager::SceneChange(SceneId::SceneExplore);
            GameManager::RemoveVolatilityData(VolatilityKey::FarmFromMessage);
            co_return;
        case ResultCode::NgServerError:
        case ResultCode::NgNotFound:
        case ResultCode::NgNotMached:
            GameManager::PlaySE(MrlSE::se0003);
            ModalCommon::Create(result->Message, {}, true, Parts::UI::OceanRules::CommonMessageOrder);
            break;
        case ResultCode::NgTimeLimit:
            GameManager::PlaySE(MrlSE::se0003);
            ModalCommon::Create(GetGameText(TextLabel::ISTEXT_ERROR_EVENT_END_ALREADY, Trd),
                                Bind(this, [this] { EndFunc_Close(GoHome); }), false,
                                Parts::UI::OceanRules::CommonMessageOrder);
            break;
        case ResultCode::NgEpShortage:
            // After a recovery the start is not repeated by itself; the player has to press the
            // departure button again.
            ModalCommonYesNo::Create(
                GetGameText(TextLabel::ISTEXT_EP_ERR, Trd), ButtonData::Type::Green,
                GetGameText(TextLabel::ISTEXT_EP_ERR_BTN_YES, Trd), Bind(this, &StartExploreUI::CallRecoverModal),
                ButtonData::Type::Red, GetGameText(TextLabel::ISTEXT_EP_ERR_BTN_NO, Trd),
                Bind(this, [this] { SetPushEnable(true); }), false, Parts::UI::OceanRules::CommonMessageOrder);
            break;
        case ResultCode::NgOtomoNotFound:
            // The party exists but holds nobody who can sail: empty, or its companions fallen.
            GameManager::PlaySE(MrlSE::se0003);
            Parts::UI::ModalNoOtomoErr::CreateEmptyParty(Bind(this, &StartExploreUI::CloseFunc_NoOtomoModal),
                                                         Parts::UI::OceanRules::CommonMessageOrder,
                                                         StartExpInfo().IsRaidMode, StartExpInfo().IsBadParty);
            break;
        default: break;
    }
    SetPushEnable(true);
}

void StartExploreUI::CallRecoverModal() {
    // CheckExploreStart turned pushing on while the EP question was still open, so it is turned
    // off again for the recovery dialog.
    SetPushEnable(false);
    const bool isOpen =
        ModalItemRecovery::Create(UserFarmItemRecovery::Type::EP, ThumbMgr(), nullptr, GetNextSortOrder(),
                                  Bind(this, [this](const Ref<SceneArgument>&) { SetPushEnable(true); }));
    // With no dialog open there is no closing to wait for, so pushing is restored here.
    if (!isOpen) SetPushEnable(true);
}

void StartExploreUI::CloseFunc_NoOtomoModal(bool isHome) {
    if (isHome) return EndFunc_Close(GoHome);
    SetPushEnable(true);
}

void StartExploreUI::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close(BackToMap);
}

// The ordinary way out: ActionDel hears BackToMap or GoHome before the scene is deleted.
void StartExploreUI::EndFunc_Close(int isHome) {
    _sceneArg->ActionDel.CallIfSet(isHome);
    RemoveGameTextAll();
    GameManager::SceneDelete(DialogSceneName);
}

// The way out to the shop. The parent scene goes as well and ActionDel is not called, so the open
// flag of CheckPointUI, which is static and outlives the scenes, is cleared here.
void StartExploreUI::DeleteThisScene() {
    RemoveGameTextAll();
    Parts::UI::CheckPointUI::_isOpen = false;
    GameManager::SceneDelete(ParentName);
    GameManager::SceneDelete(DialogSceneName);
}

}  // namespace MrlApp::Scenes::Explore
