// The farm action scene's routines of storage, recovery, visits and help.

#include "actions/VisitActions.h"
#include "core/GameManager.h"
#include "data/DataTypeValue.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "debug/TestScene341FarmAction.h"
#include "farm/operations/rules/ActionHistory.h"
#include "farm/operations/rules/HelpActions.h"
#include "farm/operations/rules/ServerFarmActions.h"

namespace MrlApp::Tests {

namespace {

// The sample game's extension items and its stamina, explore, battle and feed supplies.
constexpr int ExtendItemSmall = 2048;
constexpr int ExtendItemLarge = 2050;
constexpr int ApSupply = 901;
constexpr int ApSupplyLarge = 902;
constexpr int EpSupply = 911;
constexpr int BpSupply = 921;
constexpr int FeedSupply = 814;
constexpr int VisitedItem = 417;

// The owned id of the warehouse's item of that kind, if there is one.
std::optional<int> WarehouseAssetOf(int farmItemId) {
    const auto item = GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(farmItemId);
    return item ? std::optional(item->assetId) : std::nullopt;
}

Ref<DataTypeValueUid> FarmEntry(int quantity, int farmItemId, int assetId) {
    return Make<DataTypeValueUid>(DataType::Farm, quantity, farmItemId, assetId);
}

template <class List>
void Walk(const List& list) {
    for (const auto& record : list) std::ignore = record;
}

}  // namespace

Routine TestScene341FarmAction::ExtendWarehouse() { co_await _Send(Make<ActionFarmUseItemExtendWarehouse>()); }

Routine TestScene341FarmAction::ExtendExterior() {
    const auto action = Make<ActionFarmUseItemExtendExterior>(ExtendItemLarge, 3);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->extendInfo->extends);
}

Routine TestScene341FarmAction::ExtendOtomo() {
    const auto action = Make<ActionFarmUseItemExtendOtomo>(ExtendItemLarge, 1);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->extendInfo->extends);
}

Routine TestScene341FarmAction::ExtendOtomo2() { co_await _Send(Make<ActionFarmUseItemExtendOtomo>(ExtendItemSmall, 3)); }

Routine TestScene341FarmAction::FarmUseItemRecoveryAP() {
    // A supply is sent only with the owned id of one in the warehouse.
    const auto asset = WarehouseAssetOf(ApSupply);
    if (!asset) co_return;
    co_await _Send(Make<ActionFarmUseItemRecoveryAP>(FarmEntry(1, ApSupply, *asset)));
}

Routine TestScene341FarmAction::FarmUseItemRecovery() {
    const auto ap = WarehouseAssetOf(ApSupply);
    const auto apLarge = WarehouseAssetOf(ApSupplyLarge);
    const auto ep = WarehouseAssetOf(EpSupply);
    const auto bp = WarehouseAssetOf(BpSupply);
    if (ap && apLarge) {
        co_await _Send(Make<ActionFarmUseItemRecoveryAP>(ActionFarmUseItemRecovery::Items{
            FarmEntry(2, ApSupply, *ap), Make<DataTypeValueUid>(DataType::Jewel, 2, 1, 0),
            FarmEntry(2, ApSupplyLarge, *apLarge)}));
    }
    if (ep) co_await _Send(Make<ActionFarmUseItemRecoveryEP>(FarmEntry(1, EpSupply, *ep)));
    if (bp) co_await _Send(Make<ActionFarmUseItemRecoveryBP>(FarmEntry(1, BpSupply, *bp)));
    if (const auto feed = WarehouseAssetOf(FeedSupply)) {
        co_await _Send(Make<ActionFarmUseItemRecoveryFeed>(ActionFarmUseItemRecovery::Items{
            FarmEntry(1, FeedSupply, *feed), Make<DataTypeValueUid>(DataType::Deny, 3, 1, 0),
            FarmEntry(1, FeedSupply, *feed)}));
    }
}

Routine TestScene341FarmAction::AdRecoveryAP() { co_await _Send(Make<ActionAdRecoveryAP>()); }

Routine TestScene341FarmAction::OtherFarmEdit() {
    const std::string member = TestMember(0);
    if (member.empty()) co_return;
    const auto& profile = GameManager::UserData->Profile;
    co_await _Send(Make<ActionOtherFarm>(profile, member));
    const auto param = Make<ActionFarmParam>(Make<ActionHistory>(VisitedItem, ActionFarmType::FarmOperate,
                                                                 OperationType::Piyo, std::nullopt, std::nullopt,
                                                                 std::nullopt, UserFarmItemLocate::Unknown, 0, 0, 1));
    co_await _Send(Make<ActionOtherFarmEdit>(profile, member, param));
}

Routine TestScene341FarmAction::HelpCheck() {
    co_await _Send(Make<ActionFarmHelpCheck>(true));
    for (const auto& visitor : GameManager::UserData->Visitor->OwnerProfiles) {
        if (memberId.empty() && visitor) memberId = visitor->memberId;
    }
}

Routine TestScene341FarmAction::HelpPreview() {
    // Without a visitor there is no help to look at.
    if (memberId.empty()) co_return;
    const auto action = Make<ActionFarmHelpPreview>(GameManager::UserData->Profile, memberId);
    co_await _Send(action);
    Walk(action->GetResult()->updateFarmItems);
}

Routine TestScene341FarmAction::HelpReply() {
    if (memberId.empty()) co_return;
    const auto action = Make<ActionFarmHelpReply>(GameManager::UserData->Profile, memberId, true);
    co_await _Send(action);
    Walk(action->GetResult()->updateFarmItems);
}

Routine TestScene341FarmAction::HelpPreviewPlay() {
    memberId.clear();
    co_await HelpCheck();
    co_await HelpPreview();
    co_await HelpReply();
}

}  // namespace MrlApp::Tests
