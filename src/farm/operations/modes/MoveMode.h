#pragma once

#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Pick an item, shift or flip its preview, and tap that to move the item there.
class MoveMode : public PreviewMode {
public:
    using PreviewMode::PreviewMode;

    // With a target, the mode is about that item alone.
    void Start(const Handle<PartsItem>& target);
    void OnItemTapped(const Handle<PartsItem>& target);
    void OnPreviewTapped();

private:
    void _OnButton(PartsType button) override;
    bool _IsUnchanged() const;
    // Moves the item if its preview stands somewhere new and fits there.
    Routine _Commit();
    Routine _CommitAndChooseAgain();
    void _CancelMoveMode();
    Routine _EndMoveMode();
    void _DropSelection();

    bool _isModifyTarget = false;
    // A move was carried out in this mode, or its failure was said.
    bool _isAnswered = false;
    Handle<PartsItem> _selected;
    // Marks where it came from.
    Handle<PartsGrid> _modifyGrid;
};

}  // namespace MrlApp::Scenes::Farm
