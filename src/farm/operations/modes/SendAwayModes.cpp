#include "farm/operations/modes/SendAwayModes.h"

#include "actions/companions/ActionOtomo.h"
#include "actions/farm/ExteriorActions.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "farm/operations/FailureTexts.h"
#include "farm/world/map/FarmMap.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

void SendAwayMode::_Open(FarmModeType type, const ModeReturnAction& actionReturn, const std::string& message) {
    _actionReturnCommon = actionReturn;
    _Enter(type);
    _OpenBar(ModeType::Receive, message);
}

void SendAwayMode::_OnButton(PartsType button) {
    if (button != PartsType::Exit) return;
    _Leave();
    Items().ReleaseGrayOut();
    _actionReturnCommon.CallIfSet(CommonModeReturnType::ModeExit);
    Frame().MoveIn(true);
}

void SendAwayMode::_ReportSent(const Handle<PartsItem>& item, int label, const std::string& name) const {
    Items().RemoveItem(item);
    GameManager::PlaySE(MrlSE::se0016);
    _farmMgr->UpdateFoodCost();
    _Toast(_Text(label, name));
}

void SendAwayMode::_ReportRefused(int label) const {
    _Toast(_Text(label));
    GameManager::PlaySE(MrlSE::se0003);
}

void ExteriorReceiveMode::Start(const ModeReturnAction& actionReturn) {
    // The farm goes dark but for the decorations: the bar says that those are what a tap takes.
    _Open(FarmModeType::ExtReceive, actionReturn, _Text(TextLabel::FARM_PIYO_RECIEVE_MSG));
    Items().GrayOutPiyo();
    // The view is as the player left it, which may put him under the hint.
    Items().KeepMyAvatarClearOfTop();
}

void ExteriorReceiveMode::OnItemRefused(const Handle<PartsItem>& target) const {
    const auto item = target->GetUserFarmItem();
    if (!item) return;
    int label = TextLabel::FARM_PIYO_ERROR;
    if (target->GetFarmItem()->Attribute.exterior != FarmItemType::AttrStorehouseExterior) {
        label = TextLabel::FARM_PIYO_NOT_DECORATION;
    } else if (item->expireTime != 0 || Utility::IsValidIdManagePeriodId(item->ManagePeriodId())) {
        label = TextLabel::FARM_PIYO_TIMED;
    }
    _Toast(_Text(label, item->Name()));
    GameManager::PlaySE(MrlSE::se0003);
}

// The trees and bushes of land not bought yet are drawn as brightly as what can go in, and took a tap in silence.
void ExteriorReceiveMode::OnLandRefused() const {
    _Toast(_Text(TextLabel::FARM_PIYO_NOT_OWNED_LAND));
    GameManager::PlaySE(MrlSE::se0003);
}

// A tree beyond the rope whose top stands over the next plot answers as the ground there does.
void ExteriorReceiveMode::OnGroundTapped(std::int16_t gridX, std::int16_t gridY) {
    if (!_farmMgr->FarmMap->IsExtendedArea(gridX, gridY)) OnLandRefused();
}

void ExteriorReceiveMode::OnItemTapped(const Handle<PartsItem>& target) {
    if (!target->IsBusy() && target->GetFarmItem()->Attribute.exterior == FarmItemType::AttrStorehouseExterior)
        _Run(_Send(target));
}

Routine ExteriorReceiveMode::_Send(Handle<PartsItem> item) {
    const FarmTouchBlock block;
    const std::string name = item->GetUserFarmItem()->Name();
    const auto param = Make<ActionFarmParam>(Make<ActionHistoryExteriorStore>(item->GetAssetId()));
    const auto action =
        Make<ActionExteriorStore>(_farmMgr->Locate(), param, std::vector<ExteriorCategory>(), 0, SortType::GetNew);
    co_await action->ASyncExecute();

    const MirrelActionResultCode code = action->GetResult()->ResultCode;
    if (code == MirrelActionResultCode::Ok) {
        _ReportSent(item, TextLabel::FARM_PIYO_SEND, name);
    } else {
        _ReportRefused(FailureTexts::OfExteriorStore(code));
        if (code == MirrelActionResultCode::NgExteriorTimeLimit) Items().RemoveItem(item);
    }
}

void OtomoReceiveMode::Start(const ModeReturnAction& actionReturn) {
    // As the other modes' bars do, this one says what a tap does, where it stood empty over the farm.
    _Open(FarmModeType::OtomoReceive, actionReturn, _Text(TextLabel::FARM_OTOMO_RECEIVE_MSG));
}

void OtomoReceiveMode::OnItemTapped(const Handle<PartsItem>& target) {
    if (IsOnFarm(target) && target->GetFarmItem()->Attribute.exterior == FarmItemType::AttrStorehouseOtomo)
        _Run(_Send(target));
}

Routine OtomoReceiveMode::_Send(Handle<PartsItem> item) {
    const FarmTouchBlock block;
    const std::string name = item->GetUserFarmItem()->Name();
    const auto action = Make<ActionOtomo>(Profile());
    action->Store({item->GetUserFarmItem()});
    const auto operation = action->ASyncExecute();
    co_await operation;

    const auto result = ActionOtomo::GetStoreResult(operation);
    if (result && result->IsOk()) {
        _ReportSent(item, TextLabel::FARM_OTOMO_SEND, name);
    } else {
        _ReportRefused(FailureTexts::OfOtomoStore(result ? result->ResultCode : MirrelActionResultCode::Unexecuted));
    }
}

}  // namespace MrlApp::Scenes::Farm
