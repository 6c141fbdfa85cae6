/*
 * Each of three coroutines sends one command, leaves at once if checkServerError reports a
 * problem, and otherwise copies the reply into the action's public members and marks the result
 * ok. Collecting and viewing login bonuses share one copying step; collecting also records
 * is_now_get.
 */
#include "actions/BonusActions.h"

#include "actions/Command.h"
#include "data/response/BonusReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

// A series that the reply lacks stays as it is. Days are appended, so the series must still be
// empty, or a second call would list them twice.
void SetLoginBonus(UserLoginBonus& series, const Ref<ResponseLoginBonus>& row) {
    if (!row) return;
    series.index = row->index;
    series.eTime = row->e_time;
    for (auto* day : NonNull(row->list)) series.items.push_back(UserDataResponse::convertLoginBonusItem(day));
}

void SetLoginBonuses(UserLoginBonuses& bonuses, const ResponseLoginBonuses& reply) {
    SetLoginBonus(*bonuses.random, reply.random);
    SetLoginBonus(*bonuses.daily, reply.daily);
    SetLoginBonus(*bonuses.serial, reply.serial);
    SetLoginBonus(*bonuses.total, reply.total);
    SetLoginBonus(*bonuses.regist, reply.regist);
}

}  // namespace

Routine ActionLoginBonusGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseLoginBonuses>("sm_login_bonus_get.php");
    // The reply is dereferenced below, so this return must stay ahead of that.
    if (checkServerError(reply)) co_return;
    loginBonuses->isNowGet = reply->is_now_get != 0;
    SetLoginBonuses(*loginBonuses, *reply);
    Result->SetOk();
}

Routine ActionLoginBonusView::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseLoginBonuses>("sm_login_bonus_view.php");
    if (checkServerError(reply)) co_return;
    SetLoginBonuses(*loginBonuses, *reply);
    Result->SetOk();
}

Routine ActionComebackBonusGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseComebackBonuse>("sm_comeback_bonus_get.php");
    if (checkServerError(reply)) co_return;
    items = ToValues(reply->comeback_items);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
