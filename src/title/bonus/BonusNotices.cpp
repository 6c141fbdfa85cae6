// The login bonuses' notices: each series' dialog once the bonus has been fetched, and the come-back bonus.

#include "actions/BonusActions.h"
#include "common/Localize.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "data/UISortOrder.h"
#include "data/user/UserNotices.h"
#include "quests/ModalGetItem.h"
#include "quests/NoticeDialogs.h"
#include "title/bonus/LoginBonusModals.h"

namespace MrlApp::Scenes::Login {

namespace {

using Notice::NoticeChecker;
using enum NoticeType;
using Quest::ModalGetItem;
using InfoType = ModalGetItem::InfoType;
using Rewards = std::vector<Ref<DataTypeValue>>;
using Quest::NoticeDialogs::EndHandler;
using Quest::NoticeDialogs::ShowDialog;
using Quest::NoticeDialogs::ShowRewards;

constexpr int BonusOrder = UISortOrder::ItemDetailOnModal;

// Shows the items of all days in one dialog. An empty series gives an empty routine, and that
// check also guards the front() below. The first day's count fills #num#: a count of 30 gives
// "プレイ日数30日突破ボーナス！", while a message without #num# stays as it is.
Routine ShowAllDays(const UserLoginBonus& series, InfoType type, const std::string& message) {
    if (series.items.empty()) return {};
    Rewards rewards;
    for (const auto& day : series.items) rewards.push_back(day->item);
    return ShowRewards(rewards, type, Strings::Replace(message, "#num#", std::to_string(series.items.front()->count)));
}

// Fetches its own bonus when the notice opens, unlike the series, which read what the checker
// holds. A failed fetch or an empty list ends without a dialog.
Routine LoadComeBackBonus() {
    const auto action = Make<ActionComebackBonusGet>();
    co_await action->ASyncExecute();
    if (!action->Result->IsOk() || action->items.empty()) co_return;
    co_await ShowDialog([action](EndHandler end) { LoginBonusModalComeBack::Create(action->items, end, BonusOrder); });
}

// A series shows only once the bonus has been fetched.
Routine ShowLoginBonus(const NoticeChecker& checker, NoticeType type) {
    const auto bonus = checker.BonusData();
    if (!bonus) return {};
    switch (type) {
        case LoginBonusRandom: return ShowAllDays(*bonus->random, InfoType::Login, Localize("本日のログインボーナス"));
        case LoginBonusTotal:
            return ShowAllDays(*bonus->total, InfoType::Tsuusan, Localize("プレイ日数#num#日突破ボーナス！"));
        case LoginBonusDaily:
            // This function returns the routine without awaiting it, so the lambda holds bonus by
            // value; a reference to the local could dangle.
            return ShowDialog(
                [bonus](EndHandler end) { LoginBonusModalSeries::Create(bonus->daily, end, true, BonusOrder); });
        // Shares its dialog with the daily series; the flag, false here, tells them apart.
        case LoginBonusSerial:
            return ShowDialog(
                [bonus](EndHandler end) { LoginBonusModalSeries::Create(bonus->serial, end, false, BonusOrder); });
        case LoginBonusRegist:
            return ShowDialog(
                [bonus](EndHandler end) { LoginBonusModalBiginner::Create(bonus->regist, end, BonusOrder); });
        default: return {};
    }
}

void RegisterSeries(NoticeType type) {
    // Captures the type by value, as the opener outlives this call. The bonus is looked up when a
    // notice opens, not at registration.
    NoticeChecker::RegisterOpener(
        type, [type](NoticeChecker& checker, Ref<UserNotice>) { return ShowLoginBonus(checker, type); });
}

}  // namespace

void RegisterBonusNotices() {
    // Each type here needs its case in ShowLoginBonus; without one it would fall to the default
    // and show nothing.
    for (const NoticeType type :
         {LoginBonusRandom, LoginBonusDaily, LoginBonusSerial, LoginBonusTotal, LoginBonusRegist})
        RegisterSeries(type);
    NoticeChecker::RegisterOpener(LoginBonusComeBack,
                                  [](NoticeChecker&, Ref<UserNotice>) { return LoadComeBackBonus(); });
}

}  // namespace MrlApp::Scenes::Login
