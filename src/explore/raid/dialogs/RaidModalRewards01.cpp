#include "explore/raid/dialogs/RaidModalRewards01.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalBattleLog.h"
#include "explore/raid/dialogs/RaidModalRewards02.h"
#include "explore/raid/dialogs/RaidRewardBox.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalRewards01);

void RaidModalRewards01::Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), std::move(manager), nullptr, false, sortOrder));
}

void RaidModalRewards01::Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), nullptr, std::move(raidListMgr), true, sortOrder));
}

bool RaidModalRewards01::CheckUseValue(const DataTypeValue& value) { return IsAmountType(value.type); }

Routine RaidModalRewards01::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidRewardArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    co_await ConnectFunc_GetReport();
    const auto& manager = _sceneArg->ExpEvMgr;
    if (manager) manager->OnModal();
    const bool later = !_sceneArg->IsRaidList && manager && RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager) &&
                       RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager)->isRewardAfter;
    if (later) {
        SetPushButon(BtnNameLater, Bind(this, &RaidModalRewards01::BtnFuncLater));
    } else {
        SetActiveObject(BtnNameLater, false);
    }
    SetPushButon(BtnNameReceive, Bind(this, &RaidModalRewards01::BtnFuncRcv));
    SetPushButon(BtnNameDetail, Bind(this, &RaidModalRewards01::BtnFuncDetail));
    SetActiveObject(BtnNameClose, false);
    SetRaidInfoData();
}

Routine RaidModalRewards01::ConnectFunc_GetReport() {
    _report = nullptr;
    const Ref<UserRaidboss> boss = _sceneArg->IsRaidList
                                       ? _sceneArg->RaidListMgr->raidResult->raidboss
                                       : RaidDirectorLink::GetRaiInfo_RaidDataEnter(_sceneArg->ExpEvMgr)->afterRaidboss;
    const auto action = Make<Parts::ActionRaid>(GameManager::UserData->Profile);
    action->BattleReport(boss->memberRaidBossId);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto report = Parts::ActionRaid::GetBattleReportResult(operation);
    if (report->IsOk()) _report = report;
}

void RaidModalRewards01::SetRaidInfoData() {
    Ref<UserRaidboss> boss;
    int evp = 0, rp = 0;
    Parts::ActionRaid::ConduceRank rank{};
    if (_sceneArg->IsRaidList) {
        const auto& result = _sceneArg->RaidListMgr->raidResult;
        boss = result->raidboss;
        evp = result->resultPoint.AddEvp;
        rp = result->resultPoint.AddRp;
        rank = result->resultPoint.ConduceRank;
    } else {
        const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(_sceneArg->ExpEvMgr);
        boss = enter->afterRaidboss;
        evp = enter->resultPoint.Evp;
        rp = enter->resultPoint.Rp;
        rank = enter->resultPoint.ConduceRank;
    }
    SetTextMesh(TextNameTitle, GetGameText(TextLabel::EPTEXT_BOSS_REWARD_TITLE));
    SetTextMesh(TextNameMessage, GetGameText(TextLabel::EPTEXT_BOSS_REWARD_MAIN));
    // A rank from outside the table shows no mark.
    const int rankNo = ToInt(rank);
    if (rankNo > 0 && rankNo < CountOf(rankMarkList)) {
        SetActiveObject(PartsRank, true);
        SetActiveObject(rankMarkList[rankNo], true, PartsRank);
    }
    SetTextMesh(TextNameDamage, Format::Grouped(_report ? _report->info.MaxDamage : 0));
    SetTextMesh(TextNameEvp, ReplaceTextNum("+#num#", Format::Grouped(evp)));
    SetTextMesh(TextNameRp, ReplaceTextNum("+#num#", Format::Grouped(rp)));

    const DataTypeValue& box = *boss->treasureBox;
    if (box.value == 0) {
        SetActiveObject(PartsTreasure, false);
    } else {
        const bool amount = CheckUseValue(box);
        const auto item = Utility::GetUtilityItemData(box.type, box.value, box.quantity, amount);
        SetThumnailImage(item->Thumbnail, ImgNameItem, PartsTreasure);
        SetTextMesh(TextNameItemName, item->Name, PartsTreasure);
        if (ShowsCount(box) && GetGameObject(TextNameItemNum, PartsTreasure)) {
            SetTextMesh(TextNameItemNum, ReplaceTextNum("x#num#", box.quantity), PartsTreasure);
            SetActiveObject(TextNameItemNum, true, PartsTreasure);
        }
    }
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalRewards01::BtnFuncRcv() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (_sceneArg->IsRaidList) {
        RaidModalRewards02::Create(_sceneArg->RaidListMgr, _sceneArg->ActionEnd, GetNextSortOrder());
    } else if (const auto& manager = _sceneArg->ExpEvMgr) {
        manager->CloseModal_ToNextModal();
        RaidModalRewards02::Create(manager, _sceneArg->ActionEnd, GetNextSortOrder());
    }
    GameManager::SceneDelete(SceneName);
}

void RaidModalRewards01::BtnFuncLater() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_RaidEnd();
}

void RaidModalRewards01::EndFunc_RaidEnd() {
    _sceneArg->ActionEnd.CallIfSet();
    if (const auto& manager = _sceneArg->ExpEvMgr) {
        RaidDirectorLink::SetExploreQueue_RaidEnd(manager, true);
        manager->CloseModal();
    }
    GameManager::SceneDelete(SceneName);
}

void RaidModalRewards01::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (_sceneArg->IsRaidList) {
        RaidModalBattleLog::Create(_sceneArg->RaidListMgr->raidResult->raidboss,
                                   Bind(this, &RaidModalRewards01::_OnLogClose), GetNextSortOrder());
    } else {
        RaidModalBattleLog::Create(_sceneArg->ExpEvMgr, Bind(this, &RaidModalRewards01::_OnLogClose),
                                   GetNextSortOrder());
    }
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalRewards01::_OnLogClose() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

}  // namespace MrlApp::Scenes::Explore
