#pragma once

#include "common/Prelude.h"
#include "data/enums/NoticeEnums.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {
struct UserLoginBonuses;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Notice {

// Turns the server's notices, and a few raised on the device, into what the player sees, one at a time.
// It starts paused: the farm lifts that pause, and raises it again when it goes.
class NoticeChecker : public Component {
public:
    // At the end of the queue, and at its head. Both drop a notice that is queued or on screen already.
    void AddNotices(const Ref<UserNotice>& notice);
    void InsertNotices(const Ref<UserNotice>& notice);
    // A notice of the device's own, without data.
    static Ref<UserNotice> MakeNotice(NoticeType type);

    // True adds a pause, false lifts one.
    void SetWait(bool isWait);
    // Neither paused nor showing a notice, and the queue is empty.
    bool IsOperationSceneAction() const { return !_isWait && !_execData && _noticeList.empty(); }
    // A notice is on the screen, or waits for its turn.
    bool IsBusy() const { return _execData || !_noticeList.empty(); }
    // The next to be shown comes first.
    const std::vector<Ref<UserNotice>>& Queued() const { return _noticeList; }
    // Empties the queue and leaves it paused, until the next SetWait(false).
    void ClearNotice();

    // Collects today's bonus and queues its dialogs, unless that has been done since RestCheckLoginBonus.
    // The end action runs whatever comes of it.
    void CheckLoginBonus(const Callback<>& endAction = {});
    void RestCheckLoginBonus() { _bonusData = nullptr; }
    void SetComeBackBonusNotice() { InsertNotices(MakeNotice(NoticeType::LoginBonusComeBack)); }

    // Stops watching for the moment to show the held-back notices; they stay held.
    void ReSend_Wait();

    // ---- What each kind of notice opens, registered by the feature whose screens it reaches

    // Runs when the notice's turn comes and ends when it has left the screen; an empty routine shows nothing.
    using Opener = Callback<Routine(NoticeChecker&, Ref<UserNotice>)>;
    // Once a type, from the registering function of the feature's folder (RegisterFarmScreens, ...), which
    // RegisterFeatures calls at start-up. A second opener of a type is refused.
    static void RegisterOpener(NoticeType type, Opener opener);
    // How many registered an opener of the type: one, or none for a type that shows nothing.
    static int Openers(NoticeType type);
    // Forgets the openers and the feature side, so that the features can fill them afresh.
    static void ClearRegistered();

    // What the queue asks of the features besides, filled in the same way. Each does nothing while no farm is loaded.
    struct FeatureSide {
        // A badge or counter on the farm's frame; false while no farm is loaded.
        Callback<bool(const Ref<UserNotice>&)> SetNotice;
        // Hands the types present to the farm's frame; false, keeping them, while no farm is loaded.
        Callback<bool(const std::vector<NoticeType>&)> SetNoticeType;
        // A quest's clear is on its way: the farm holds back what would change its quests.
        Callback<void(bool)> SetModifyLockQuest;
        // An event's end waits while the player's own farm has an ocean map open.
        Callback<bool()> IsEventEndHeld;
    };
    static FeatureSide& Features();

    // The login-bonus state of the last fetch that went through, for the bonus dialogs; null before one.
    const Ref<UserLoginBonuses>& BonusData() const { return _bonusData; }

private:
    void OnCreate() override { SetWait(true); }
    void OnFrame() override;

    // ---- The queue
    bool _IsSameNotice(const Ref<UserNotice>& notice) const;
    void _UpdateNotices();
    void _ReSend_SetList(const Ref<UserNotice>& notice);
    void _ReSend_Start();
    Routine _ReSend_Check();
    Routine _GetLoginBonus();

    // ---- The display
    void _ExecNotice();
    void _ExecUpdateType();
    void _SetFrameNotice(const Ref<UserNotice>& notice);
    void _ExecHeldCounts();
    static bool _CanShowEventEnd();
    // Ends when the notice has left the screen.
    Routine _Show(Ref<UserNotice> notice);
    Routine _ShowEventEnd(Ref<UserNotice> notice);

    std::vector<Ref<UserNotice>> _noticeList;
    // The user data's notices as the last fill read them, so that a later fill of the same list skips them.
    std::vector<Ref<UserNotice>> _readNotices;
    // The notice on screen, and the routine that shows it.
    Ref<UserNotice> _execData;
    Ref<Job> _execFunc;
    // The types present after the last fill, until the farm's frame has been told.
    std::optional<std::vector<NoticeType>> _typeList;
    // Counts whose turn came while no farm was loaded, the last of each kind: the server tells a count once, so the
    // next farm's frame takes them up.
    std::vector<Ref<UserNotice>> _heldCounts;
    bool _isWait = true;
    int _waitCounter = 0;
    Ref<UserLoginBonuses> _bonusData;
    // Event ends that came while the ocean map was open.
    std::vector<Ref<UserNotice>> _reSendList;
    Ref<Job> _reSendFunc;
};

}  // namespace MrlApp::Scenes::Notice
