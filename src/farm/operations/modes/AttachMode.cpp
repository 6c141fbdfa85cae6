/*
 * Runs the mode in which one item, the source, is used on another, the target. The source comes
 * from the farm or from a stack chosen in the warehouse; a first tap picks the target and a second
 * one attaches. _source, _placedSource, _target and _stored together say which step the mode is
 * at, and the tap and button handlers branch on them. _AttachReleaseSelect puts the farm and the
 * frame back between rounds and at the end.
 */
#include "farm/operations/modes/AttachMode.h"

#include "actions/farm/RuleActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemRules.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "farm/operations/FailureTexts.h"
#include "farm/world/OperationRules.h"
#include "farm/world/effects/EffectFarmAttachManager.h"
#include "farm/world/effects/PartsUIEffect.h"
#include "farm/world/effects/PickEffects.h"
#include "platform/render/TextLayout.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

void AttachMode::Start(const Handle<PartsItem>& targetByFarm, const FarmFunction::UserItems& targetByWarehouse) {
    if (_RemoveIfExpired(targetByFarm)) return;
    _Enter(FarmModeType::Attach);
    _OpenBar(ModeType::Attach, _Text(TextLabel::FARM_ATTACH_MSG_01));
    // Remembers that the source was given from outside. Cancelling it or using it up then ends the
    // mode, where otherwise the player would be asked for another.
    _isModifyTarget = targetByFarm || !targetByWarehouse.empty();
    if (targetByFarm) {
        _PickSource(targetByFarm);
    } else if (_isModifyTarget) {
        _stored = StoredItems(targetByWarehouse);
        _TakeStoredSource();
    } else {
        Items().GrayOutAttach();
    }
}

void AttachMode::_OnButton(PartsType button) {
    if (button == PartsType::Exit) _EndAttachMode();
    if (button == PartsType::SelectWarehouse) _Run(_StartSelectAttachWarehouse());
    if (button == PartsType::CmnCancel) _CancelAttachFrom();
}

void AttachMode::OnItemTapped(const Handle<PartsItem>& item) {
    // The order of the tests is the order of the steps. While a target is picked, a tap on it
    // attaches and a tap on anything else, even the source, only gives the target up.
    if (!_source) {
        _PickSource(item);
    } else if (item == _target) {
        _Run(_ExecuteAttach());
    } else if (_target) {
        _CancelAttachTo();
    } else if (item == _placedSource) {
        _CancelAttachFrom();
    } else {
        _PickTarget(item);
    }
}

void AttachMode::OnPreviewTapped() {
    // Applies to a source from the warehouse alone; a source from the farm is put back by tapping
    // it where it stands.
    if (_source && !_placedSource && !_target) _AskForSource();
}

// ---- Choosing

void AttachMode::_AskForSource() {
    // Must come first: it brings a hidden source back and lifts the old shading before
    // GrayOutAttach lays the new one.
    _AttachReleaseSelect();
    _stored = {};
    Frame().ChangeModeMenu(ModeType::Attach, {}, _Text(TextLabel::FARM_ATTACH_MSG_01));
    Frame().RemoveSelectItem();
    Items().GrayOutAttach();
}

void AttachMode::_PickSource(const Handle<PartsItem>& item) {
    if (!item->GetAttachData() || (_farmMgr->IsSubFarm() && !item->GetFarmItem()->Attribute.isSubFarmAttach)) return;
    _placedSource = item;
    item->Hide();
    GameManager::PlaySE_OK();
    // Sets _source, which the next line reads.
    _AskForTarget(item->GetUserFarmItem());
    Frame().SetSelectItem(true, _source->farmItemId, 0);
}

Routine AttachMode::_StartSelectAttachWarehouse() {
    Function().StartScene(true, FarmFunction::SelectType::OtherScene);
    const Signal closed = NewSignal();
    Registry::Get(Keys::OpenWarehouseToAttach)(_farmMgr->GetTextList(), {}, closed->EndModal(), _farmMgr->IsSubFarm());
    co_await closed;

    const auto chosen = Registry::Get(Keys::WarehouseChoice)(closed->Argument());
    // Closing the warehouse without a choice leaves the mode as it was, but EndScene below still
    // has to match the StartScene above.
    if (chosen.result != Warehouse::WarehouseResultType::Close) {
        // The source was chosen within the mode, so stepping back leads to the choice of a source
        // and not out of the mode.
        _isModifyTarget = false;
        _stored = StoredItems(chosen.items);
        _TakeStoredSource();
    }
    Function().EndScene(false);
}

void AttachMode::_TakeStoredSource() {
    _AskForTarget(_stored.Next());
    Frame().SetSelectItem(false, _source->farmItemId, _stored.Count());
}

void AttachMode::_AskForTarget(const Ref<UserFarmItem>& source) {
    _source = source;
    // The shading for the choice of a source, or for the previous source, has to go before the
    // targets for this one are marked.
    Items().ReleaseGrayOut();
    // With nothing on the farm that takes it, every thing darkens while the tip still said to tap one, and each tap
    // was then refused: the tip says so as the choice begins.
    const bool isNoneTakes = Items().GrayOutAttachToItem(source) == 0;
    Frame().ChangeModeMenu(
        ModeType::AttachSelect, {},
        isNoneTakes ? Strings::Replace(Localize("いま#item#を使えるものが農場にありません。完了でおわります。"),
                                       "#item#", Platform::TextLayout::Literal(source->Name()))
                    : _Text(TextLabel::FARM_ATTACH_MSG_02));
    Frame().SetActiveCancel(true);
}

void AttachMode::_PickTarget(const Handle<PartsItem>& item) {
    // The refusals run from explained to silent: an unfit item and one out of reach are answered
    // with a text, a busy or expired one is not.
    if (_SayWhyNotTarget(*item)) return;
    if (!_FindApproach(*item, false)) {
        _Toast(_Text(TextLabel::FARM_ERROR_MOVE_COMP, item->GetUserFarmItem()->Name()));
        return;
    }
    if (item->IsBusy() || _RemoveIfExpired(item)) return;

    _target = item;
    // Undone by Unlock in _CancelAttachTo or _AttachReleaseSelect; a path that drops _target
    // without either would leave the item locked.
    item->Lock(false, false);
    _modifyEffect = PartsUIEffect::Create(_farmMgr, UIEffectNo::Tap, 0, item->GetPos().x, item->GetPos().y, {});
    GameManager::PlaySE_OK();

    const std::string question = _Text(TextLabel::FARM_ATTACH_MSG_03);
    const auto rule = Utility::GetAttachTargetData(Utility::GetAttachData(_source->MItem), item->GetFarmItemId());
    // A rule for this pair of source and target may carry a message of its own, which is put on a
    // line above the question.
    if (rule && !rule->msg.empty()) {
        Frame().SetFixMessage(rule->msg + "\n" + question);
    } else {
        Frame().SetMessage(question);
    }
}

// True means the tap has been dealt with and the item is no target; false lets _PickTarget go on.
bool AttachMode::_SayWhyNotTarget(PartsItem& item) {
    const auto attaches = Utility::GetAttachData(_source->MItem);
    const auto target = item.GetUserFarmItem();
    if (Utility::IsFarmAttachTo(item.GetFarmItem(), _farmMgr->IsSubFarm()) && target &&
        FarmTools::IsItemAttach(attaches, _source, target))
        return false;
    // A darkened item took the tap in silence, and nothing said what the source goes on.
    if (!target) return true;
    // Tells a lasting refusal from a passing one. With no attach entry for this item's id, the
    // text says the source does not work on it; with an entry that IsItemAttach turns down, it
    // says not on the item as it is now.
    const bool isNever = !attaches || attaches->GetAttaches(target->farmItemId).empty() ||
                         !Utility::IsFarmAttachTo(item.GetFarmItem(), _farmMgr->IsSubFarm());
    const std::string text =
        Localize(isNever ? "#item#は#name#には使えません。" : "#item#は今の#name#には使えません。");
    // With no end to wait for, so that the next tap's answer takes its place at once.
    UI::UICommonMessage::Create(
        Strings::Replace(Strings::Replace(text, "#item#", Platform::TextLayout::Literal(_source->Name())), "#name#",
                         Platform::TextLayout::Literal(target->Name())),
        {}, UISortOrder::ItemDetail);
    return true;
}

// ---- Stepping back

void AttachMode::_CancelAttachFrom() {
    // With a target picked, cancel takes back that step alone. With neither source nor target, the
    // call returns without doing anything.
    if (!_source || _target) return _CancelAttachTo();
    _isModifyTarget ? _EndAttachMode() : _AskForSource();
    GameManager::PlaySE_Cansel();
}

void AttachMode::_CancelAttachTo() {
    if (!_target) return;
    _RemoveTapEffect();
    std::exchange(_target, nullptr)->Unlock();
    Frame().EndMessage();
    Frame().SetMessage(_Text(TextLabel::FARM_ATTACH_MSG_02));
    GameManager::PlaySE_Cansel();
}

// ---- Attaching

Routine AttachMode::_ExecuteAttach() {
    GameManager::PlaySE_OK();
    Frame().SetActiveCancel(false);
    _RemoveTapEffect();
    // Asked before attaching, because the attach may change both items.
    const bool isAttachCancelMode = Items().IsAttachCancelMode(_source, _target->GetUserFarmItem());
    co_await _Attach();

    // Counts what is left after the attach. With two left, the next one becomes the source at
    // once; with none, the mode ends or asks again. A source from the farm has no stack, so it
    // counts as spent even when the attach failed.
    const bool isSpent = _stored.Count() < 1;
    if (isAttachCancelMode || (isSpent && _isModifyTarget)) {
        _EndAttachMode();
    } else if (isSpent) {
        _AskForSource();
    } else {
        _AttachReleaseSelect();
        _TakeStoredSource();
    }
}

Routine AttachMode::_Attach() {
    // Keeps touches out until the routine returns, through the walk, the reply and the effect.
    const FarmTouchBlock block;
    // A ripened crop is tapped next where it stands, so he works from where he leaves it in sight.
    if (const auto cell = _FindApproach(*_target, true, true)) co_await _WalkTo(Items().GetMyAvatar(), *cell, _target);

    // Ids, names and the target's user item are taken before the action, so the later messages do
    // not depend on _source or _target after the reply.
    const int sourceId = _source->assetId;
    const std::string sourceName = _source->Name();
    const Ref<UserFarmItem> targetItem = _target->GetUserFarmItem();
    const std::string targetName = targetItem->Name();
    const auto param = Make<ActionFarmParam>();
    Function().RemoveMoveData(_target->GetAssetId());
    Function().AddActionMoveData(*param, sourceId);
    param->Add(Make<ActionHistoryAttach>(sourceId, _target->GetAssetId()));
    const auto action = Make<ActionFarmAttach>(Profile(), param);
    co_await action->ASyncExecute();

    const auto result = action->GetResult();
    if (!result->IsOk()) {
        const auto label = FailureTexts::OfAttach(result->ResultCode);
        // A result code without a label of its own is reported with the message from the reply.
        _Run(_ReportFailure(label ? _Text(*label) : result->Message, FailureTexts::ShortGauge(result->ResultCode)));
        co_return;
    }
    // Reached on success alone: after a failure the stack keeps its count, and _ExecuteAttach
    // offers it again.
    _stored.DropUsed();
    // The effect shows the changes on the farm itself.
    const auto effect = Make<Effect::EffectFarmAttachManager>(_farmMgr, _target, result->updateFarmItems);
    co_await Until([&] { return effect->IsEnd; });
    GameManager::PlaySE(MrlSE::se0102);
    _farmMgr->UpdateFoodCost();
    // The effect alone left a crop ripened by fertiliser without a word of what had changed.
    _SayAttached(sourceName, targetName, targetItem->MItem && targetItem->MItem->Attribute.isHarvestFlg);
}

void AttachMode::_SayAttached(const std::string& sourceName, const std::string& targetName, bool isRipe) {
    // The text for a ripe crop has no #item# in it, so the source's name goes unused there.
    const std::string text =
        Localize(isRipe ? "#name#が実りました。タップで収穫できます。" : "#name#に#item#を使いました。");
    _Toast(Strings::Replace(Strings::Replace(text, "#item#", Platform::TextLayout::Literal(sourceName)), "#name#",
                            Platform::TextLayout::Literal(targetName)));
}

void AttachMode::_RemoveTapEffect() {
    // The exchange empties the member first, so a second call, as on the way out after an attach,
    // finds nothing to remove.
    if (const auto marker = std::exchange(_modifyEffect, nullptr)) marker->GetComponent<Effect::EffectTap>()->Remove();
}

void AttachMode::_AttachReleaseSelect() {
    // Undoes the Hide of a source from the farm and the Lock of a target. Both members are emptied
    // before the loop body runs, and an item that has left the farm meanwhile is passed over.
    for (const auto& item : {std::exchange(_placedSource, nullptr), std::exchange(_target, nullptr)}) {
        if (!IsOnFarm(item)) continue;
        item->Unlock();
        item->Show();
    }
    _source = nullptr;
    _RemoveTapEffect();
    Items().ReleaseGrayOut();
    Frame().EndMessage();
}

void AttachMode::_EndAttachMode() {
    // The selection is released before the mode is left, so no item stays hidden, locked or
    // darkened behind it.
    _AttachReleaseSelect();
    _LeaveToFarm();
}

}  // namespace MrlApp::Scenes::Farm
