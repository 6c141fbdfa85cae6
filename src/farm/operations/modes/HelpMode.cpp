/*
 * Plays out a guest's help around two server calls: the first fetches the changes to preview, the
 * second sends the player's yes or no and returns the rows to act out. Start runs _Preview, a bar
 * button runs _Answer, and an accepted answer runs _Replay, which works through its requests one
 * after another. A preview with nothing to show and a finished answer both close in
 * _EndPreviewHelp.
 */
#include "farm/operations/modes/HelpMode.h"

#include "actions/farm/HelpActions.h"
#include "data/master/FarmItem.h"
#include "farm/operations/WorkMotion.h"
#include "farm/world/items/PartsAvatar.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Null when the help has no row for this asset on the farm. _ReplayHelpExec then removes the item,
// just as it does for a Delete row.
Ref<UpdateFarmItem> RowOf(const UpdateFarmItemList& help, int assetId) {
    const auto found = std::ranges::find_if(
        help, [&](const auto& row) { return row->assetId == assetId && row->locate == UserFarmItemLocate::Farm; });
    return found == help.end() ? nullptr : *found;
}

}  // namespace

void HelpMode::Start(const Handle<PartsAvatar>& guest) {
    _Enter(FarmModeType::HelpPreview);
    // The hold has to outlast the routine started here, so it is a member, kept until
    // _EndPreviewHelp.
    _hold.emplace();
    _helpAvatar = guest;
    _Run(_Preview());
}

Routine HelpMode::_Preview() {
    FarmTouchBlock block;
    const auto action = Make<ActionFarmHelpPreview>(Profile(), _helpAvatar->GetMemberId());
    co_await action->ASyncExecute();
    block.Release();

    const auto result = action->GetResult();
    if (result->IsOk() && !result->updateFarmItems.empty()) {
        _OpenBar(ModeType::HelpReplayYesNo, {}, _Text(TextLabel::FARM_REPLY_HELP_YN, _helpAvatar->GetMemberName()));
        Items().SetHelpPreview(result->updateFarmItems, true);
        co_return;
    }
    // The farm is free again at once, but notices wait until the message has gone.
    const NoticeHold hold;
    _EndPreviewHelp();
    co_await (result->IsOk() ? _Toast(_Text(TextLabel::FARM_REPLY_HELP_NO_DATA)) : _ActionExecFailed(*result));
}

void HelpMode::_OnButton(PartsType button) {
    if (button == PartsType::HelpReplayOk || button == PartsType::HelpReplayCancel)
        _Run(_Answer(button == PartsType::HelpReplayOk));
}

Routine HelpMode::_Answer(bool isApprove) {
    FarmTouchBlock block;
    const auto action = Make<ActionFarmHelpReply>(Profile(), _helpAvatar->GetMemberId(), isApprove);
    co_await action->ASyncExecute();
    block.Release();
    Frame().SetActiveModeMenu(false);

    const auto result = action->GetResult();
    if (!result->IsOk()) {
        co_await _ActionExecFailed(*result);
    } else if (isApprove) {
        co_await _Replay(result->updateFarmItems);
    }
    _EndPreviewHelp();
}

Routine HelpMode::_Replay(UpdateFarmItemList help) {
    const auto requests = Make<ModifyList>();
    const bool hasWork = Items().MakeHelpModefyList(help, *requests) > 0;
    while (const auto request = requests->getNext()) {
        // With no cell to approach from, the guest acts without walking first.
        if (const auto cell = _FindApproach(*request->Target, false))
            co_await _WalkTo(_helpAvatar, *cell, request->Target);
        // Checked only after the walk, since the request may have lapsed while the guest was on
        // its way.
        if (request->IsAlive()) co_await _ReplayHelpExec(request, RowOf(help, request->Target->GetAssetId()));
    }

    // What the help has added was not there to walk to.
    std::erase_if(help, [](const auto& row) { return row->resultType != ActionFarmItemResultType::Insert; });
    _ShowChanges(help);
    if (!hasWork) co_await _Toast(_Text(TextLabel::FARM_REPLY_HELP_DATA_RESET));
}

Routine HelpMode::_ReplayHelpExec(Ref<ModifyRequestData> request, Ref<UpdateFarmItem> row) {
    const Handle<PartsItem> target = request->Target;
    // Worked out before the row is applied, because it reads the item's data, which the update
    // below may change.
    const WorkMotion motion = WorkMotion::Of(*target->GetFarmItem(), request->ActionType, request->OperationType);
    Signal played;
    if (!motion.animation.empty()) {
        played = NewSignal();
        Items().PlayAnimAvatar(_helpAvatar, motion.animation, target, played->EndAction(),
                               motion.isFromAttribute ? WorkMotion::ModifyAnimStopTime : -1);
    }
    // The change is applied once the animation has been started, not when it ends; the wait for
    // its end comes last.
    if (row && row->resultType != ActionFarmItemResultType::Delete) {
        target->UpdateActionData(row, _farmMgr->Season());
    } else {
        Items().RemoveItem(target);
    }
    motion.Accompany(target);
    co_await played;
}

void HelpMode::_EndPreviewHelp() {
    if (_helpAvatar) Items().RemoveGuest(_helpAvatar);
    Items().RemoveHelpPreview();
    _Run(Items().UpdateGuest());
    _LeaveToFarm();
    // Released last, so that held notices wait until the guest and preview are gone and the frame
    // has been called back.
    _hold.reset();
}

}  // namespace MrlApp::Scenes::Farm
