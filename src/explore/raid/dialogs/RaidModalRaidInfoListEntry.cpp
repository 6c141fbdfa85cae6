#include "explore/raid/dialogs/RaidModalRaidInfoListEntry.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/Otomo.h"
#include "data/rules/AccessoryManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/dialogs/RaidModalPass.h"
#include "explore/raid/dialogs/RaidModalPrepare.h"
#include "explore/raid/dialogs/RaidModalWeakPoint.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalRaidInfoListEntry);

void RaidModalRaidInfoListEntry::Create(const Ref<UserRaidboss>& raidBoss,
                                        const Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass>& freePass,
                                        Callback<void(bool)> action, Handle<SceneModal> parentModal) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, nullptr);
    _raidBoss = raidBoss;
    _freePass = freePass;
    _actionEnd = std::move(action);
    _parentModal = std::move(parentModal);
}

std::int64_t RaidModalRaidInfoListEntry::LockLeft(const UserRaidboss& boss, std::int64_t now) {
    if (!boss.isLockStatus) return 0;
    const std::int64_t left = std::int64_t{boss.lockTime} + LockedSec - now;
    return left >= 1 ? left : 0;
}

std::vector<Ref<RaidModalRaidInfoListEntry::OtomoParty>> RaidModalRaidInfoListEntry::MakeParties(
    const Parts::ActionOtomo::DeckResult& decks) {
    std::vector<Ref<OtomoParty>> parties;
    const auto& owned = GameManager::UserData->Otomo;
    for (const auto& deck : decks.Decks) {
        if (deck->otomos.empty()) continue;
        const auto party = Make<OtomoParty>();
        // The raid deck's own number, 11 to 15, as the attack sends it.
        party->deckNo = ToInt(deck->deckNo);
        party->name = deck->deckName;
        for (const auto& [slot, member] : deck->otomos) {
            const int id = member ? member->objectId : 0;
            party->otomoId.push_back(id);
            // A deck may still name a companion that has gone: it cannot fight.
            const Ref<UserOtomo> otomo = owned ? owned->GetOtomo(id) : nullptr;
            if (!otomo || otomo->condition == OtomoCondition::Weak) party->IsRaidNG = true;
            if (otomo && otomo->MItem && otomo->MItem->actLimitNum > 0) party->IsLimit = true;
        }
        parties.push_back(party);
    }
    return parties;
}

Routine RaidModalRaidInfoListEntry::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    co_await ConnectFunc_GetOtomoDeckInfo();
    if (!_otomoDeck || !_otomoDeck->IsOk()) co_return;
    UpdateOtomoIndex(GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo, 0));
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);

    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    const Handle<SceneObject> buttons = GetGameObject(PartsBattleBtn);
    for (int i = 0; i < CountOf(btnList); ++i) {
        SetPushButon(btnList[i], Bind(this, &RaidModalRaidInfoListEntry::BtnFuncAtk), i, buttons);
    }
    SetPushButon(BtnNamePrepare, Bind(this, &RaidModalRaidInfoListEntry::BtnFuncPrepare));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalRaidInfoListEntry::BtnFuncClose));
    CreateRaidEntryBPGauge(PartsBpGauge, TextNameBpTime, TextNameBpNum, PartsBp);

    const bool noPass =
        !_freePass || _raidBoss->discoveryState == UserRaidboss::DiscoveryState::GuildCalled || _raidBoss->isAttack;
    if (noPass) {
        SetActiveObject(BtnNamePass, false);
    } else {
        SetPushButon(BtnNamePass, Bind(this, &RaidModalRaidInfoListEntry::BtnFuncPass));
    }

    const bool hasWeak = SetBossInfoWindow(_raidBoss);
    SetBpInfoData();
    _modalcanvas->Owner()->SetActive(true);
    if (hasWeak) SetPushButon(BtnNameDetail, Bind(this, &RaidModalRaidInfoListEntry::BtnFuncDetail), Below(PartsTop));

    const auto orDash = [](const std::string& name) { return name.empty() ? std::string("---") : name; };
    SetTextMesh(TextNameName, Platform::TextLayout::Literal(orDash(_raidBoss->discoverMemberName)), PartsDiscoverer);
    SetTextMesh(TextNameName, Platform::TextLayout::Literal(orDash(_raidBoss->comboLastMemberName)), PartsLastAttacker);
    if (GetGameObject(PartsSupport)) SetTextMesh(TextNameSupportNum, int{_raidBoss->emptyCallNum}, PartsSupport);

    SetPushButon(BtnNamePlus, Bind(this, &RaidModalRaidInfoListEntry::BtnFuncPlusBP), GetGameObject(PartsBp));
    SetPushSlider(GetGameObject(PartsBpGauge, PartsBp), Bind(this, &RaidModalRaidInfoListEntry::BtnFuncPlusBP));
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

Routine RaidModalRaidInfoListEntry::ConnectFunc_GetOtomoDeckInfo() {
    _otomoList.clear();
    _otomoIdx = 0;
    const auto action = Make<Parts::ActionOtomo>(GameManager::UserData->Profile);
    action->GetDeck(OtomoDeckType::Raid);
    const auto operation = action->ASyncExecute();
    co_await operation;
    _otomoDeck = Parts::ActionOtomo::GetDeckResult(operation);
    if (_otomoDeck->IsOk()) {
        _otomoList = MakeParties(*_otomoDeck);
        co_return;
    }
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::ModalCommon::Create(_otomoDeck->Message, Bind(this, [this] { _CloseWith(false); }), false,
                                   UISortOrder::MessageOnModal);
}

void RaidModalRaidInfoListEntry::UpdateOtomoIndex(int deckNo) {
    _otomoIdx = 0;
    for (int i = 0; i < CountOf(_otomoList); ++i) {
        if (_otomoList[i]->deckNo == deckNo) {
            _otomoIdx = i;
            return;
        }
    }
}

void RaidModalRaidInfoListEntry::SetBpInfoData() {
    const auto& profile = GetUserProfile();
    SetTextMesh(TextNameBpNum, ReplaceTextNumMax("#num#/#max#", profile->bp, profile->bpMax), PartsBp);
    const Handle<SceneObject> buttons = GetGameObject(PartsBattleBtn);
    for (int i = 0; i < CountOf(btnOffList); ++i) SetActiveObject(btnOffList[i], profile->bp < battleUseBp[i], buttons);
    const std::array<int, 3> labels{TextLabel::EPTEXT_RAID_BP_NML, TextLabel::EPTEXT_RAID_BP_HIGH,
                                    TextLabel::EPTEXT_RAID_BP_MAX};
    for (int i = 0; i < CountOf(btnList); ++i) {
        SetTextMesh(TextNameBp, GetGameText(labels[i]), GetGameObject(btnList[i], buttons));
    }
    SetTextMesh(TextNameCaption, GetGameText(TextLabel::EPTEXT_RAID_BTN_HENSEI), BtnNamePrepare);
    SetTextMesh(TextNameCaption, GetGameText(TextLabel::EPTEXT_RAID_BTN_PASS), BtnNamePass);

    const Handle<SceneObject> pass = GetGameObject(BtnNamePass);
    const bool noPass =
        _raidBoss->discoveryState == UserRaidboss::DiscoveryState::GuildCalled || _raidBoss->isAttack || !_freePass;
    if (noPass || _freePass->IsCancel()) {
        SetTextMesh(TextNameBp,
                    GetGameText(noPass ? TextLabel::EPTEXT_RAID_BP_PASS : TextLabel::EPTEXT_RAID_BP_PASS_FREE), pass);
        SetActiveObject(PartsPassTime, false, pass);
    } else {
        SetTextMesh(TextNameBp, GetGameText(TextLabel::EPTEXT_RAID_BP_PASS), pass);
        SetActiveObject(PartsPassTime, true, pass);
        SetTextMesh(TextNamePassTime, GetCountDownTimeString(_freePass->cancelTime, false, 0, true), pass);
    }
}

void RaidModalRaidInfoListEntry::CreateRaidEntryBPGauge(Name gaugeName, Name timeName, Name numName, Name parentName) {
    const Handle<SceneObject> group = GetGameObject(parentName);
    const auto gauge = CreateGaugeManager(gaugeName, group, "", "");
    // The time stands beside the gauge, the number on it.
    gauge->timeText = GetTextComponent(timeName, group);
    gauge->isTimeHiddenWhenFull = true;
    if (gauge->gaugeObj) gauge->numText = gauge->gaugeObj->Find<Text>(numName);
    const auto& profile = GetUserProfile();
    gauge->updateGauge(profile->bp, profile->bpMax, profile->bpGainLeft);
    GameManager::BpTimerFunction.Add(Bind(gauge, &GaugeManager::updateGauge));
    BpGauge.push_back(gauge);
}

void RaidModalRaidInfoListEntry::BtnFuncAtk(int useBpIdx) {
    if (!CheckPushEnable()) return;
    const std::int64_t now = GetUnixNowTime();
    if (LockLeft(*_raidBoss, now) > 0) {
        std::string text = GetGameText(TextLabel::EPTEXT_ERROR_RAIDBOSS_LOCK);
        if (text.empty()) text = Localize("ロック中です\n#date#に解除されます");
        const std::string date = GetTimeString(std::int64_t{_raidBoss->lockTime} + LockedSec, "yyyy/MM/dd HH:mm");
        Parts::UI::UICommonMessage::Create(ReplaceText(text, date, "#date#"),
                                           Bind(this, [this](Ref<SceneArgument>) { SetPushEnable(true); }),
                                           GetNextSortOrder());
        return;
    }
    if (_otomoList.empty()) {
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::UICommonMessage::Create(GetGameText(TextLabel::EPTEXT_NO_HENSEI_ERR), {}, GetNextSortOrder());
        SetPushEnable(true);
        return;
    }
    if (_otomoIdx >= CountOf(_otomoList)) _otomoIdx = 0;
    _startUseBpIdx = useBpIdx;
    const auto& party = _otomoList[_otomoIdx];
    if (party->IsRaidNG) {
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::UICommonMessage::Create(GetGameText(TextLabel::EPTEXT_HENSEI_ERR), {}, GetNextSortOrder());
        SetPushEnable(true);
        return;
    }
    if (party->IsLimit || CheckLimitAccessory()) {
        Parts::UI::ModalCommonYesNo::Create(
            GetGameText(TextLabel::EPTEXT_RAID_OTOMO_LIMIT_WARN), Parts::UI::ButtonData::Type::Green,
            GetGameText(TextLabel::EPTEXT_RAID_WARN_BTN_OK), Bind(this, [this] { StartRaidBattle(_startUseBpIdx); }),
            Parts::UI::ButtonData::Type::Red, GetGameText(TextLabel::EPTEXT_RAID_WARN_BTN_NG),
            Bind(this, [this] { SetPushEnable(true); }), false, UISortOrder::MessageOnModal);
        return;
    }
    GameManager::PlaySE_OK();
    StartRaidBattle(useBpIdx);
}

bool RaidModalRaidInfoListEntry::CheckLimitAccessory() const {
    const auto manager = Make<AccessoryManager>();
    return std::ranges::any_of(manager->Items(), [](const Ref<UserAccessory>& item) {
        return item && item->mstAccessory && item->mstAccessory->exploreLimitNum >= 1;
    });
}

void RaidModalRaidInfoListEntry::StartRaidBattle(int useBpIdx) {
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore, 0);
    GameManager::SetVolatilityData<bool>(VolatilityKey::ExpRaidMode, true);
    GameManager::SetVolatilityData<Ref<UserRaidboss>>(VolatilityKey::ExpRaidBossData, _raidBoss);
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidUseBp, static_cast<std::int16_t>(useBpIdx));
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo,
                                                 static_cast<std::int16_t>(_otomoList.at(_otomoIdx)->deckNo));
    RemoveGameText(TextLabel::FILE_EXPLORE);
    GameManager::SceneChange(SceneId::SceneExplore);
    GameManager::RemoveVolatilityData(VolatilityKey::FarmFromMessage);
    GameManager::SceneDelete(SceneName);
    GameManager::SceneDelete(ParentName);
}

void RaidModalRaidInfoListEntry::BtnFuncPass() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalPass::Create(_raidBoss, _freePass, Bind(this, &RaidModalRaidInfoListEntry::EndFunc_Pass),
                          GetNextSortOrder());
}

void RaidModalRaidInfoListEntry::EndFunc_Pass(bool isPass) {
    if (!isPass) return OnModal_Close();
    _CloseWith(true);
}

void RaidModalRaidInfoListEntry::BtnFuncPrepare() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (_otomoIdx >= CountOf(_otomoList)) _otomoIdx = 0;
    const int deckNo = _otomoList.empty() ? 0 : _otomoList[_otomoIdx]->deckNo;
    RaidModalPrepare::Create(Bind(this, &RaidModalRaidInfoListEntry::EndFunc_Prepare), _modalcanvas->Owner(), deckNo,
                             _parentModal, Handle<SceneModal>(this));
}

void RaidModalRaidInfoListEntry::EndFunc_Prepare(int deckNo) { StartRoutine(this, _AfterPrepare(deckNo)); }

Routine RaidModalRaidInfoListEntry::_AfterPrepare(int deckNo) {
    co_await ConnectFunc_GetOtomoDeckInfo();
    UpdateOtomoIndex(deckNo);
    OnModal_Close();
}

void RaidModalRaidInfoListEntry::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalWeakPoint::Create(_raidBoss, Bind(this, &RaidModalRaidInfoListEntry::OnModal_Close), GetNextSortOrder());
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalRaidInfoListEntry::BtnFuncPlusBP() {
    if (!CheckPushEnable()) return;
    _modalcanvas->Owner()->SetActive(false);
    const bool opened = Parts::UI::ModalItemRecovery::Create(UserFarmItemRecovery::Type::BP, ThumbMgr(), nullptr,
                                                             GetNextSortOrder(), Bind(this, [this](Ref<SceneArgument>) {
                                                                 SetBpInfoData();
                                                                 OnModal_Close();
                                                             }));
    if (!opened) OnModal_Close();
}

void RaidModalRaidInfoListEntry::OnModal_Close() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

void RaidModalRaidInfoListEntry::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _CloseWith(false);
}

void RaidModalRaidInfoListEntry::_CloseWith(bool changed) {
    _actionEnd.CallIfSet(changed);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
