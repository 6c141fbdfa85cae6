/*
 * Lets the player set down a single item for another screen and reports the outcome through a
 * callback. Start stores the item and the callback through _Open and creates the preview. A tap on
 * a fitting preview runs the derived mode's _Place, while a bar button can give up instead; both
 * lead to _End. The two modes differ in their server command and in how _HandBack readies the
 * screen.
 */
#include "farm/operations/modes/PlaceOneModes.h"

#include "actions/companions/ActionOtomo.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserFarmItem.h"
#include "farm/world/items/PartsItemDummy.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

void PlaceOneMode::_Open(FarmModeType type, const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn) {
    _targetPutItem = item;
    _actionReturnCommon = actionReturn;
    _Enter(type);
    // The same words as placing from the warehouse, where this bar said nothing.
    _OpenBar(ModeType::ScenePut, _Text(TextLabel::FARM_MOVE_MSG));
}

void PlaceOneMode::_OnButton(PartsType button) {
    if (button == PartsType::Exit) _End(_ExitResult());
    if (button == PartsType::Return) _End(CommonModeReturnType::ModeCancel);
    if (button == PartsType::Reverse) _FlipPreview();
}

void PlaceOneMode::OnPreviewTapped() {
    // A red preview, across the rope at the land's edge say, is refused with a word, where the tap said nothing.
    if (_FitsOrSaysWhy()) _Run(_Place(_PlaceOf(*_Preview())));
}

// The order matters: the preview is gone, the mode left and the screen ready before the callback
// runs, so whatever it starts does not meet this mode still open.
void PlaceOneMode::_End(CommonModeReturnType result) {
    Items().DeleteDummyItem();
    _Leave();
    _HandBack(result);
    _actionReturnCommon.CallIfSet(result);
}

void OtomoPutMode::Start(const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn) {
    _Open(FarmModeType::OtomoPut, item, actionReturn);
    Items().CreateDummyItem(FarmFunction::UserItems{item});
    // The view that made room for the preview may have left her where the bar stands, as placing from the warehouse.
    Items().KeepMyAvatarClearOfFoot(BarHeight);
}

Routine OtomoPutMode::_Place(MoveData place) {
    const FarmTouchBlock block;
    // The command takes the cell from the record.
    auto cell = std::tie(_targetPutItem->posX, _targetPutItem->posY, _targetPutItem->dir);
    // The type is spelled out to copy the values: cell holds references into the record, and a
    // plain auto copy would follow the new ones. A record at 3, 4, 0 with the preview at 7, 2, 1
    // reads 7, 2, 1 during the command and, if that fails, 3, 4, 0 again.
    const std::tuple<std::int16_t, std::int16_t, std::uint8_t> cellBefore = cell;
    cell = std::tuple(place.GridX, place.GridY, place.Dir);

    const auto action = Make<ActionOtomo>(Profile());
    _farmMgr->IsSubFarm() ? action->PickSub({_targetPutItem}) : action->Pick({_targetPutItem});
    const auto operation = action->ASyncExecute();
    co_await operation;

    const auto result = ActionOtomo::GetPickResult(operation);
    if (result && result->IsOk()) {
        // The record already holds the new cell, so it needs no further change here.
        Items().AddItem(_targetPutItem);
        _farmMgr->UpdateFoodCost();
        GameManager::PlaySE(MrlSE::se0300);
        _End(CommonModeReturnType::ModeExit);
    } else {
        cell = cellBefore;
        // A missing result counts as a failure too and gets the general wording.
        _Toast(result ? result->Message : _Text(TextLabel::FARM_ERROR_CANNOT_BE_EXEC));
        GameManager::PlaySE(MrlSE::se0003);
        _End(CommonModeReturnType::ModeCancel);
    }
}

void AccessoryPutMode::Start(Parts::MyHome::AccessorySlotType slotType, const Ref<UserFarmItem>& item,
                             const ModeReturnAction& actionReturn, AccessoryPutFromType fromType) {
    _accessorySlotType = slotType;
    _accessoryPutFrom = fromType;
    _farmMgr->SetActive(true);
    _Open(FarmModeType::AccessoryPut, item, actionReturn);
    Items().CreateDummyItem(item->farmItemId, ViewCentre, ViewCentre, false);
}

Routine AccessoryPutMode::_Place(MoveData place) {
    const FarmTouchBlock block;
    // The outcome arrives through _Placed, which ends the mode; this routine only waits and keeps
    // touches blocked meanwhile.
    co_await Registry::Get(Keys::PlaceAccessoryOnFarm)(Profile(), _farmMgr->FarmNo(), _accessorySlotType,
                                                       _targetPutItem->assetId, place.GridX, place.GridY, place.Dir,
                                                       Bind(this, &AccessoryPutMode::_Placed));
}

void AccessoryPutMode::_Placed(const Ref<MirrelActionResult>& result, const UpdateFarmItemList& changes) {
    if (result->IsOk()) {
        _ShowChanges(changes);
        GameManager::PlaySE(MrlSE::se0300);
        _End(CommonModeReturnType::ModeEnter);
    } else {
        _ActionExecFailed(*result);
        _End(CommonModeReturnType::ModeCancel);
    }
}

// ModeExit brings the frame back from any source, and RaidList gets it back whatever the result.
// Otherwise the frame stays out and a scene starts: ModeCancel from MyHome, for instance, hides
// the bar and starts OtherScene, while the remaining sources get Explore.
void AccessoryPutMode::_HandBack(CommonModeReturnType result) {
    if (result == CommonModeReturnType::ModeExit || _accessoryPutFrom == AccessoryPutFromType::RaidList)
        return Frame().MoveIn(true);
    using SelectType = FarmFunction::SelectType;
    Frame().SetActiveModeMenu(false);
    Function().StartScene(
        false, _accessoryPutFrom == AccessoryPutFromType::MyHome ? SelectType::OtherScene : SelectType::Explore);
}

}  // namespace MrlApp::Scenes::Farm
