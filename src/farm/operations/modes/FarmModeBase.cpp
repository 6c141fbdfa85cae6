/*
 * Counts a mode's stored items, opens and closes a mode's run, and judges whether a preview may
 * stand where it is. A run begins with _Enter and ends through _Leave; the flag they share also
 * decides whether bar buttons still count. The preview is fetched from Items() at each use and may
 * be absent, so the methods here test it first.
 */
#include "farm/operations/modes/FarmModeBase.h"

#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItemDummy.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

// The first record speaks for all, and the empty check keeps Next() from throwing.
bool StoredItems::_IsStack() const { return !_records.empty() && Next()->MItem->Attribute.isQuantity; }

int StoredItems::Count() const {
    // Three separate records count 3. A stack whose quantity is 12 counts 12, read from the user's
    // data at each call and not from the held record.
    if (!_IsStack()) return CountOf(_records);
    const auto stack = Utility::GetUserFarmItem(Next()->assetId);
    return stack ? stack->quantity : 0;
}

void StoredItems::DropUsed() {
    if (!_records.empty() && !_IsStack()) _records.erase(_records.begin());
}

void FarmModeBase::_Enter(FarmModeType type) {
    _isRunning = true;
    Function().EnterMode(this, type);
}

void FarmModeBase::_Leave() {
    // Clearing the flag in the same step makes a second call do nothing.
    if (std::exchange(_isRunning, false)) Function().LeaveMode();
}

void FarmModeBase::_LeaveToFarm() {
    _Leave();
    Frame().MoveIn(true);
}

void FarmModeBase::_OpenBar(ModeType type, const std::string& message, const std::string& messageFix) {
    const auto onButton = [this](PartsType button) {
        // A press that arrives after _Leave is dropped.
        if (_isRunning) _OnButton(button);
    };
    Frame().MoveOut(type, Bind(this, onButton), message, messageFix);
}

void PreviewMode::OnGroundTapped(std::int16_t gridX, std::int16_t gridY) {
    if (_Preview()) _Preview()->SetPosGrid(gridX, gridY, true);
}

void PreviewMode::_FlipPreview() const {
    if (_Preview()) _Preview()->SetFlip(!_Preview()->IsFlip(), true);
}

bool PreviewMode::_DoesPreviewFit() const {
    const auto& preview = _Preview();
    return preview && preview->IsValid() &&
           Map().IsMapPut(*preview, preview->GetGridX(), preview->GetGridY(), preview->IsFlip());
}

// A preview that is absent or not yet valid gives false without a word or sound.
bool PreviewMode::_FitsOrSaysWhy() const {
    if (_DoesPreviewFit()) return true;
    if (const auto& preview = _Preview(); preview && preview->IsValid()) {
        // Where some squares show yellow, the word says what the two colours mean.
        const auto& grid = preview->GetGrid();
        const bool isPartly = grid && !grid->GetData().Flag && !grid->GetData().IsAll;
        _Toast(_Text(isPartly ? TextLabel::FARM_PUT_NOT_HERE_SOME : TextLabel::FARM_PUT_NOT_HERE));
        GameManager::PlaySE(MrlSE::se0003);
    }
    return false;
}

MoveData PreviewMode::_PlaceOf(const IItemBase& item) {
    return {item.GetAssetId(), static_cast<std::int16_t>(item.GetGridX()), static_cast<std::int16_t>(item.GetGridY()),
            item.IsFlip()};
}

}  // namespace MrlApp::Scenes::Farm
