/*
 * Runs one batch of automatic crop care as a coroutine, from the two item searches to the last
 * message. Run shows the counts and AP costs in a dialog and hands the accepted choice to
 * _Operate, which sends moves, watering and harvest as a single action. On success _Present plays
 * the results out on the farm. The lists in _water and _harvest steer all of these steps, so they
 * must be settled before _Operate starts.
 */
#include "farm/operations/AutoWatering.h"

#include "actions/farm/RuleActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "data/AnimationName.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "farm/operations/GainEffect.h"
#include "farm/ui/dialogs/ModalWateringAuto.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {

using Error = AutoSearchResult::Error;

// With 20 watered crops the splashes take about one second.
constexpr float SecondsBetweenSplashes = 0.05f;

}  // namespace

// Await the returned signal to hold the flow until the dialog closes.
AutoWatering::Signal AutoWatering::_Tell(const std::string& message, int sortOrder) {
    const Signal closed = NewSignal();
    UI::ModalCommon::Create(message, {}, false, sortOrder, closed->EndModal());
    return closed;
}

Routine AutoWatering::Run() {
    _water = Items().SearchItemsByWateringAuto();
    _harvest = Items().SearchItemsByWateringAutoHarvest();
    // Only a refusal stops the flow here. Expired items let the batch go on, and _Present tells of
    // them at the end.
    if (_water.error == Error::Refused || _harvest.error == Error::Refused) {
        co_await _Tell(_Text(TextLabel::FARM_WATERING_AUTO_ERROR));
        co_return;
    }

    const Signal closed = NewSignal();
    const auto choice = ModalWateringAuto::Create(CountOf(_water.items), _water.totalAp, CountOf(_harvest.items),
                                                  _harvest.totalAp, closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;
    if (!choice->IsOk) co_return;
    _isHarvest = choice->IsHarvest;
    // Emptying the list is what keeps the harvest out of the action, the animation and the closing
    // message, since those steps look at the items and not at the choice.
    if (!_isHarvest) _harvest = {};

    // Worked out after the dialog has closed, as the care may run out while it stands open.
    const bool isCareActive = Utility::CalcRemainingTime(Profile()->wateringAutoExpireTime) > 0;
    if (_isHarvest && !isCareActive) {
        _Toast(_Text(TextLabel::FARM_WATERING_AUTO_TIME_LIMIT));
    } else if (choice->DispAp > Profile()->ap) {
        co_await _Toast(_Text(TextLabel::FARM_ERROR_AP_SHORTAGE), UISortOrder::ItemDetailOnModal);
        co_await _ActionOpenRecovery(UserFarmItemRecovery::Type::AP);
    } else {
        co_await _Operate(choice->DispAp, isCareActive);
    }
}

Routine AutoWatering::_Operate(int ap, bool isCareActive) {
    const Ref<UserSend> send = GameManager::UserData->Send;
    // The tuple holds copies of the values, which the std::tie below writes back if the action
    // fails. OmakaseSubApAll is not set here, but a change to it during the request is undone as
    // well.
    const auto marksBefore = std::tuple(send->IsOmakase, send->OmakaseSubAp, send->OmakaseSubApAll);
    send->IsOmakase = isCareActive;
    send->OmakaseSubAp = ap;

    const auto param = Make<ActionFarmParam>();
    // Moves go in ahead of the care, so the first record of the parameter may be a move and not a
    // watering.
    Function().AddActionMoveData(*param);
    for (const auto& item : _water.items) param->Add(Make<ActionHistoryWatering>(item->GetAssetId()));
    for (const auto& item : _harvest.items) param->Add(Make<ActionHistoryHarvest>(item->GetAssetId()));
    const auto action = Make<ActionFarmOperate>(Profile(), param);
    co_await action->ASyncExecute();

    const auto result = action->GetResult();
    if (result->IsOk()) {
        co_await _Present(result->updateFarmItems);
        // No queue ends here, so the batch would wait for the next upload, and be lost if the player left first.
        _farmMgr->CallActionUpdate();
    } else {
        // Left as they are, the marks would give the next operation the discount of this batch.
        std::tie(send->IsOmakase, send->OmakaseSubAp, send->OmakaseSubApAll) = marksBefore;
        co_await _Tell(result->Message);
    }
}

Routine AutoWatering::_Present(UpdateFarmItemList updateFarmItems) {
    // One animation stands for the whole batch, and the harvest takes precedence over watering
    // when both were done.
    if (!_harvest.items.empty()) {
        Items().PlayAnimMyAvatar(AnimationName::Harvest, _harvest.items.front());
    } else if (!_water.items.empty()) {
        Items().PlayAnimMyAvatar(AnimationName::Water, _water.items.front());
    }
    _ShowChanges(updateFarmItems);
    for (const auto& item : _water.items) {
        // The wait between splashes lets the farm change, so each crop is tested again just before
        // its effect.
        if (IsOnFarm(item)) item->StartEffect(EffectNo::fm0001, {});
        co_await Seconds(SecondsBetweenSplashes);
    }
    if (_isHarvest) GainEffect::Show(_farmMgr, GainEffect::OfBatch(updateFarmItems, _MyAvatarPos()));
    _ToastDone();
    if (_water.error == Error::Expired || _harvest.error == Error::Expired) {
        co_await _Tell(_Text(TextLabel::FARM_WATERING_AUTO_EXPIRATION), UISortOrder::Common);
    }
}

void AutoWatering::_ToastDone() const {
    // The gauge alone moved, by the AP: the player is told what that bought.
    std::vector<std::string> lines;
    if (!_water.items.empty())
        lines.push_back(Strings::Replace(Localize("#num#個の作物に水をやりました。"), "#num#",
                                         Format::Grouped(CountOf(_water.items))));
    if (!_harvest.items.empty())
        lines.push_back(Strings::Replace(Localize("#num#個の作物を収穫しました。"), "#num#",
                                         Format::Grouped(CountOf(_harvest.items))));
    if (lines.empty()) return;
    // A level that the EXP reaches waits for the word, which its window would cover: the flow's own hold ends with it.
    const auto notices = GameManager::NoticeChecker();
    // The callback holds its own copy of the checker and not this flow, which may be gone by the
    // time the message closes.
    if (notices) notices->SetWait(true);
    UI::UICommonMessage::Create(
        Strings::Join(lines, "\n"),
        [notices](Ref<SceneArgument>) {
            if (notices) notices->SetWait(false);
        },
        UISortOrder::ItemDetail);
}

}  // namespace MrlApp::Scenes::Farm
