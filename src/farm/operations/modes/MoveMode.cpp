#include "farm/operations/modes/MoveMode.h"

#include "actions/farm/ItemActions.h"
#include "common/Localize.h"
#include "core/sound/MrlSound.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItemDummy.h"
#include "objects/HObjectItem.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

void MoveMode::Start(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    _Enter(FarmModeType::Move);
    // Without a target the bar says what a tap does; with one, the next layout's line follows at once.
    _OpenBar(ModeType::Move, target ? std::string() : _Text(TextLabel::FARM_MOVE_PICK_MSG));
    _isModifyTarget = static_cast<bool>(target);
    _isAnswered = false;
    if (target) OnItemTapped(target);
}

void MoveMode::_OnButton(PartsType button) {
    if (button == PartsType::Exit) _Run(_EndMoveMode());
    if (button == PartsType::Reverse) _FlipPreview();
    if (button == PartsType::Cancel) _CancelMoveMode();
}

void MoveMode::OnItemTapped(const Handle<PartsItem>& target) {
    if (_Preview()) return;
    _selected = target;
    _modifyGrid = PartsGrid::Create(_farmMgr, target);
    AfterFrames(target, 1, Bind(this, [this] {
                    if (_selected) _selected->Hide();
                }));
    // What is lifted shows clear of the bars, where a pot by the path at the view's foot stood under Flip with
    // only its rim in sight and no square to show what had been lifted.
    Items().KeepItemClearOfFoot(target, BarHeight, 0);
    Items().CreateDummyItem(target);
    Frame().ChangeModeMenu(ModeType::MoveSelect, {}, _Text(TextLabel::FARM_MOVE_MSG));
    Frame().SetSelectItem(true, target->GetFarmItemId(), 0);
    GameManager::PlaySE(MrlSE::se0016);
}

void MoveMode::OnPreviewTapped() {
    if (_IsUnchanged()) {
        _CancelMoveMode();
        GameManager::PlaySE(MrlSE::se0300);
    } else if (_FitsOrSaysWhy()) {
        _Run(_isModifyTarget ? _EndMoveMode() : _CommitAndChooseAgain());
    }
}

bool MoveMode::_IsUnchanged() const {
    return !_Preview() || !IsOnFarm(_selected) || _PlaceOf(*_Preview()) == _PlaceOf(*_selected);
}

Routine MoveMode::_Commit() {
    if (_IsUnchanged() || !_DoesPreviewFit()) co_return;
    const FarmTouchBlock block;
    const int assetId = _selected->GetAssetId();
    const MoveData place = _PlaceOf(*_Preview());
    const auto param = Make<ActionFarmParam>();
    Function().AddActionMoveData(*param, assetId);
    param->Add(Make<ActionHistoryMove>(assetId, place.GridX, place.GridY, place.Dir));
    const auto action = Make<ActionFarmMove>(Profile(), param);
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        _ShowChanges(result->updateFarmItems);
        GameManager::PlaySE(MrlSE::se0300);
        // As placing says "Placed!": the item standing anew was all that showed the move had been kept.
        _Toast(Localize("移動しました！"));
    } else {
        _ActionExecFailed(*result, _selected);
    }
    _isAnswered = true;
}

Routine MoveMode::_CommitAndChooseAgain() {
    co_await _Commit();
    _CancelMoveMode();
}

void MoveMode::_CancelMoveMode() {
    if (_isModifyTarget) return _Run(_EndMoveMode());
    _DropSelection();
    Frame().EndMessage();
    Frame().ChangeModeMenu(ModeType::Move, {}, _Text(TextLabel::FARM_MOVE_PICK_MSG));
    Frame().RemoveSelectItem();
}

Routine MoveMode::_EndMoveMode() {
    const bool isRefused = !_IsUnchanged() && !_DoesPreviewFit();
    co_await _Commit();
    _DropSelection();
    _LeaveToFarm();
    // The view the player dragged about to move things would leave her under the frame as it comes back.
    Items().KeepMyAvatarClearOfFrame();
    // Done puts a preview that cannot stand back, and leaves a mode where nothing moved, with no sign of either.
    if (isRefused)
        _Toast(Localize("そこには置けないので、元の場所に戻しました。"));
    else if (!_isAnswered)
        _Toast(Localize("何も移動しませんでした。"));
}

void MoveMode::_DropSelection() {
    if (const auto item = std::exchange(_selected, nullptr); IsOnFarm(item)) {
        item->Show();
        // Its drawing needs a frame to catch up with the new place.
        const auto drawing = item->GetHObject();
        drawing->SetAlpha(0);
        AfterFrames(drawing, 1, [drawing] { drawing->SetAlpha(1); });
    }
    PartsGrid::Delete(std::exchange(_modifyGrid, nullptr));
    Items().DeleteDummyItem();
}

}  // namespace MrlApp::Scenes::Farm
