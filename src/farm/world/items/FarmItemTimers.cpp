/*
 * Runs the timed work of farm items from one timer callback, which the constructor registers and
 * Dispose takes off. The callback lets a round through at most once in 60 seconds: it has the
 * listed items check themselves and, in minute 0, goes on to the hourly animations and the
 * clockwork show. A show outlives its round, so its state stays in the _snd fields; its end
 * callbacks, StopKarakuriItem and Dispose all close it through _StopKarakuriAnimPlay.
 */
#include "farm/world/items/FarmItemTimers.h"

#include "common/UnixTime.h"
#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/CallFunctionType.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Minute 0 lasts just as long, so at most one round falls in it. With 30, rounds at 12:00:05 and
// 12:00:35 would both play the noon animations.
constexpr int CheckSeconds = 60;

}  // namespace

FarmItemTimers::EohOptData::EohOptData(const std::vector<std::string>& callFunction) {
    for (const auto& part : callFunction) {
        const auto pieces = Strings::Split(part, '_');
        // "6_Wave_2" gives hour 6, animation Wave, 2 passes. A name with an underscore of its own
        // makes four pieces, and the part is skipped.
        if (pieces.size() != 3) continue;
        const auto hour = Strings::ParseInt(pieces[0]), loopNum = Strings::ParseInt(pieces[2]);
        if (hour && loopNum) DicFrameData.TryAdd(*hour, {pieces[1], *loopNum});
    }
}

FarmItemTimers::KarakuriShow FarmItemTimers::KarakuriShow::At(int hour, std::string_view version) {
    // A version that does not parse as a number equals none, so it too gets this one show at every
    // hour.
    if (Strings::ParseInt(version) != CallFunctionType::FI_FUNC_3_VER_2015)
        return {AnimationName::Standby2, MrlSE::se_12_short};
    switch (hour) {
        case 0: return {AnimationName::Standby3, MrlSE::se_07_01};
        case 6: return {AnimationName::Standby4, MrlSE::se_06_01};
        case 12: return {AnimationName::StandbyEx1, MrlSE::se_03_01};
        case 18: return {AnimationName::StandbyEx2, MrlSE::se_09_01};
        default: return {AnimationName::StandbyEx3, MrlSE::se_12_01};
    }
}

FarmItemTimers::FarmItemTimers(const Handle<FarmManager>& farmMgr) : _farmMgr(farmMgr) {
    GameManager::ApTimerFunction.Add(farmMgr, Bind(this, &FarmItemTimers::_AlwaysFunc));
}

void FarmItemTimers::Dispose() {
    // Off the timer first, so that no tick starts another show after the stop.
    GameManager::ApTimerFunction.Remove(Bind(this, &FarmItemTimers::_AlwaysFunc));
    _StopKarakuriAnimPlay(false);
}

// ---- Who takes part

void FarmItemTimers::AddEveryOneHoureItemList(const Handle<PartsItem>& item) {
    _AddAlwaysChecked(item);
    const auto& info = item->GetFarmItem()->Info;
    // An item with both functions gets the hourly role only. The clockwork role goes to the first
    // that comes, and later ones do not queue for it.
    if (info.IsCallFunctionNo(CallFunctionType::FI_FUNC_ID_EVERY_ONE_HOUR_PLAY)) {
        _listEveryOneHourItem.push_back(item);
        item->SetEveryCheck(true);
    } else if (info.IsCallFunctionNo(CallFunctionType::FI_FUNC_ID_KARAKURI_PLAY) && !_karakuriItem) {
        _karakuriItem = item;
        item->SetEveryCheck(true);
    }
}

void FarmItemTimers::Refresh(const Handle<PartsItem>& item) {
    // Looked up first, since _AddAlwaysChecked would list the item a second time.
    if (std::ranges::find(_listAlwaysCheckedItem, item) == _listAlwaysCheckedItem.end()) {
        _AddAlwaysChecked(item);
    } else if (item->GetClickType() != FarmItemType::AttrClickNone) {
        item->SetEveryCheck(true);
    }
}

void FarmItemTimers::_AddAlwaysChecked(const Handle<PartsItem>& item) {
    const bool hasClickPeriod = item->GetClickType() != FarmItemType::AttrClickNone;
    if (hasClickPeriod) item->SetEveryCheck(true);
    // An item with only a condition to check is listed without the flag being raised.
    if (hasClickPeriod || item->GetConExprCheckType() >= 0) _listAlwaysCheckedItem.push_back(item);
}

void FarmItemTimers::RemoveEveryOneHourItemList(const Handle<PartsItem>& item) {
    std::erase(_listAlwaysCheckedItem, item);
    std::erase(_listEveryOneHourItem, item);
    // This ends no show in progress: _sndTargetItem holds the item until StopKarakuriItem is
    // called too.
    if (_karakuriItem == item) _karakuriItem = nullptr;
    item->SetEveryCheck(false);
}

// ---- The clock

void FarmItemTimers::_AlwaysFunc(int, int, int) {
    const int now = Utility::NowUT();
    if (now - _alwaysBeforeUT < CheckSeconds) return;
    // Noted before the farm is asked whether it is active, so an inactive farm uses up its round
    // as well.
    _alwaysBeforeUT = now;
    if (!_farmMgr->Owner()->IsActive()) return;

    _AlwaysCheckedFunc();
    const DateTime time = UnixTime::FromUnixTime(now);
    if (time.minute != 0) return;
    _EveryOneHourFunc(time.hour);
    _EveryOneHourFunc_karakuri(time.hour);
}

void FarmItemTimers::_AlwaysCheckedFunc() {
    // Walks a copy, so that a check which adds or removes items cannot upset the loop.
    for (const auto& item : std::vector(_listAlwaysCheckedItem)) {
        if (item) item->AlwaysCheckedFunc();
    }
}

void FarmItemTimers::_EveryOneHourFunc(int hour) {
    for (const auto& item : std::vector(_listEveryOneHourItem)) {
        if (!item || !item->IsValid()) continue;
        // Parsed once for each master id, at its first hour, then shared by the items of that id.
        const auto [table, isNew] = _listEveryOneHourOpt.try_emplace(item->GetFarmItemId());
        if (isNew) {
            table->second =
                EohOptData(item->GetFarmItem()->Info.GetCallFunction(CallFunctionType::FI_FUNC_ID_EVERY_ONE_HOUR_PLAY));
        }
        const FrameData frame = table->second.At(hour);
        if (!frame.Frame.empty()) item->PlayAnimationLoop(frame.Frame, frame.LoopNum);
    }
}

// ---- The clockwork show

void FarmItemTimers::_EveryOneHourFunc_karakuri(int hour) {
    if (_sndTargetItem || !_karakuriItem || _karakuriItem->IsDelete() || _karakuriItem->IsBusy()) return;
    const auto& info = _karakuriItem->GetFarmItem()->Info;
    const auto show = KarakuriShow::At(hour, info.GetCallFunctionOptionOne(CallFunctionType::FI_FUNC_ID_KARAKURI_PLAY));
    // Set before anything plays, so that an end reported at once finds the show's state.
    _sndTargetItem = _karakuriItem;
    _sndTargetSoundId = show.sound;
    // The animation and the sound each report to onEnd: 2, 1, 0, and the later one closes the
    // show.
    _sndStopCount = 2;

    const Callback<> onEnd = Bind(this, &FarmItemTimers::_KarakuriAnimPlayCallbackFunc);
    _karakuriItem->PlayAnimationOne(std::string(show.animation), onEnd);
    GameManager::MuteBGM();
    GameManager::PlaySE(show.sound, onEnd, false);
}

void FarmItemTimers::_KarakuriAnimPlayCallbackFunc() {
    if (--_sndStopCount <= 0) _StopKarakuriAnimPlay(true);
}

void FarmItemTimers::StopKarakuriItem(const Handle<PartsItem>& item) {
    if (_sndTargetItem == item) _StopKarakuriAnimPlay(false);
}

void FarmItemTimers::_StopKarakuriAnimPlay(bool isCallback) {
    // The sound id doubles as the mark of a running show. Cleared first, it turns a repeated call,
    // or an end reported late, into a plain return.
    const MrlSE sound = std::exchange(_sndTargetSoundId, MrlSE::se_non);
    if (sound == MrlSE::se_non) return;
    const auto item = std::exchange(_sndTargetItem, nullptr);
    // The farm may be on its way out, and the whole game with it.
    if (item && !item->Owner()->IsDoomed()) item->StartIdleAnimation(false);
    if (!GameManager::MrlSound()) return;
    if (!isCallback) GameManager::StopSE(sound);
    GameManager::MuteOffBGM();
}

}  // namespace MrlApp::Scenes::Farm
