/*
 * Queues notices and starts the next one when none is showing and nothing holds the queue back.
 * OnFrame takes in new user data even during a pause, but shows nothing until the pauses are
 * lifted and the fade curtain is gone. Event ends that can't be shown yet wait in a second list,
 * from which a routine returns them to the queue. The login bonus adds its dialogs at the head.
 */
#include "core/notice/NoticeChecker.h"

#include "actions/BonusActions.h"
#include "actions/ProfileActions.h"
#include "common/CanvasFadeCtrl.h"
#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOption.h"

namespace MrlApp::Scenes::Notice {

REGISTER_COMPONENT(NoticeChecker);

namespace {

using enum NoticeType;

// Decides what counts as a duplicate, by kind: some never match, event ranks match on type alone,
// and others need equal data, or equal time and id.
bool IsEqual(const UserNotice& notice, const UserNotice& other) {
    if (notice.type != other.type) return false;
    switch (notice.type) {
        case GuildBoardUnreadNum:
        case Info: return false;
        case EventRewardRank: return true;
        case LevelUp:
        case QuestComplete:
        case EventRewardPoint:
        case QuestAutoTake: return notice.data == other.data;
        default: return notice.time == other.time && notice.id == other.id;
    }
}

bool Holds(const std::vector<Ref<UserNotice>>& list, const UserNotice& notice) {
    return std::ranges::any_of(list, [&](const auto& other) { return IsEqual(notice, *other); });
}

}  // namespace

Ref<UserNotice> NoticeChecker::MakeNotice(NoticeType type) {
    auto notice = Make<UserNotice>();
    notice->type = type;
    return notice;
}

bool NoticeChecker::_IsSameNotice(const Ref<UserNotice>& notice) const {
    // Null counts as a duplicate, so adding or inserting it does nothing.
    return !notice || (_execData && IsEqual(*notice, *_execData)) || Holds(_noticeList, *notice);
}

void NoticeChecker::AddNotices(const Ref<UserNotice>& notice) {
    if (!_IsSameNotice(notice)) _noticeList.push_back(notice);
}

void NoticeChecker::InsertNotices(const Ref<UserNotice>& notice) {
    if (!_IsSameNotice(notice)) _noticeList.insert(_noticeList.begin(), notice);
}

void NoticeChecker::SetWait(bool isWait) {
    // Pauses are counted: two raised need two lifted. A surplus lift stops at 0 and can't cancel a
    // later pause.
    _waitCounter = std::max(0, _waitCounter + (isWait ? 1 : -1));
    _isWait = _waitCounter > 0;
    if (isWait) {
        ReSend_Wait();
    } else if (!_isWait && !_reSendList.empty()) {
        _ReSend_Start();
    }
}

void NoticeChecker::ClearNotice() {
    if (_execFunc) _execFunc->Stop();
    _noticeList.clear();
    _heldCounts.clear();
    _execData = nullptr;
    // With the counter at 0 but the flag set, a single SetWait(false) resumes the queue, however
    // many pauses were open before.
    _waitCounter = 0;
    _isWait = true;
}

void NoticeChecker::OnFrame() {
    if (GameManager::UserData->IsNoticeAdd()) {
        GameManager::UserData->ClearNoticeAdd();
        _UpdateNotices();
    }
    if (_isWait) return;
    // A dialog opened under the curtain would show through it, the picture behind still light and undimmed.
    if (const auto fade = GameManager::FadeCtrl(); fade && fade->Owner()->IsActive() && fade->Alpha() > 0) return;
    _ExecHeldCounts();
    _ExecNotice();
    _ExecUpdateType();
}

// ---- Held-back notices

void NoticeChecker::_ReSend_SetList(const Ref<UserNotice>& notice) {
    // Event ends match on type alone, so a second one isn't held beside the first.
    if (Holds(_reSendList, *notice)) return;
    _reSendList.push_back(notice);
    _ReSend_Start();
}

void NoticeChecker::_ReSend_Start() {
    if (!_reSendFunc || _reSendFunc->IsDone()) _reSendFunc = StartRoutine(this, _ReSend_Check());
}

void NoticeChecker::ReSend_Wait() {
    if (_reSendFunc) _reSendFunc->Stop();
}

Routine NoticeChecker::_ReSend_Check() {
    // Also waits for the queue to run empty, so a held event end comes after the notices already
    // there.
    co_await Until([this] { return IsOperationSceneAction() && _CanShowEventEnd(); });
    // The list is emptied as it is taken, so an event end that has to be held again at its turn
    // isn't dropped as a duplicate.
    for (const auto& notice : std::exchange(_reSendList, {})) AddNotices(notice);
}

// ---- Login bonus

void NoticeChecker::CheckLoginBonus(const Callback<>& endAction) {
    // With the bonus already fetched an empty routine runs instead, so the end action is still
    // called.
    StartRoutine(this, _bonusData ? Routine() : _GetLoginBonus(), endAction);
}

Routine NoticeChecker::_GetLoginBonus() {
    const auto action = Make<ActionLoginBonusGet>();
    co_await action->ASyncExecute();
    // A failure leaves _bonusData as it was, null when called from CheckLoginBonus, so the next
    // check asks the server again.
    if (!action->Result->IsOk()) co_return;
    _bonusData = action->loginBonuses;
    if (!_bonusData->isNowGet) co_return;

    // Each goes to the head, so they show in the opposite order.
    const auto insert = [this](NoticeType type, const Ref<UserLoginBonus>& series) {
        if (!series->items.empty()) InsertNotices(MakeNotice(type));
    };
    insert(LoginBonusRegist, _bonusData->regist);
    insert(LoginBonusTotal, _bonusData->total);
    insert(LoginBonusSerial, _bonusData->serial);
    insert(LoginBonusDaily, _bonusData->daily);
    insert(LoginBonusRandom, _bonusData->random);
    // Inserted last and so shown first. With every series filled the order is SpNotice, random,
    // daily, serial, total, regist.
    if (!GameManager::UserData->Option->IsHideTodayTime()) InsertNotices(MakeNotice(SpNotice));
    // The bonus's reply has no profile: without this its coins would show only with some later reply, unexplained.
    co_await Make<ActionUserProfileGet>()->ASyncExecute();
}

}  // namespace MrlApp::Scenes::Notice
