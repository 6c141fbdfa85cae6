/*
 * Declares the raid action, the steps it queues and the result classes the steps fill. A step
 * holds its arguments, has a RequestData for what it sends, and names its result class as Result.
 * The reader for a command asks the operation for that command's class, so the class itself tells
 * one kind of outcome from another. The parts refer to each other, which fixes the order: result
 * names first, then the action, the results, the steps, and last the reader template.
 */
#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserFwd.h"
#include "platform/net/WebForm.h"

namespace MrlApp::Types {
// Declared only, because the results hold these through Ref. Code that looks inside them has to
// include their definitions itself.
struct UserRaidboss;
struct UserRaidOtomo;
struct UserBattleOtomo;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {

namespace RaidSub {
// The readers in ActionRaid name these classes, while the classes derive from
// ActionRaid::ActionResult and so need ActionRaid complete. Declaring them first breaks the
// circle.
class EntryListResult;
class EntryListResultEntry;
class EntryListResultEnd;
class EntryListResultHistory;
class BattleReadyResult;
class BattleEnterResultEnter;
class BattleEnterResultAfter;
class BattleCallHelpResult;
class BattleResultResult;
class MultpleResultResult;
class BattleReportResult;
}  // namespace RaidSub

// The raid commands. The server fights each battle: the client sends the boss, the deck and the BP, and plays back
// the turns it is given. Each operation queues one step; an execute runs the queue, and the reader of the last
// step reads the outcome.
class ActionRaid : public MirrelActionMany {
public:
    NAMED_MEMBER_ENUM(EntryListType, int, Entry = 1, End = 2, History = 3);
    // The values are not consecutive, so they cannot serve as array positions.
    NAMED_MEMBER_ENUM(UseBp, std::uint8_t, Normal = 1, More = 3, Best = 6);
    NAMED_MEMBER_ENUM(CallType, std::uint8_t, All = 0, Guild = 1, Guild2 = 2);
    NAMED_MEMBER_ENUM(RaidResult, std::uint8_t, None = 0, Win = 1, Lose = 2);
    // Zero is what a value-initialised rank holds, and the IsValid tests below take it to mean
    // that no rank was given. Of the ranks, S has the lowest number and C the highest, so an
    // ascending sort puts S first.
    NAMED_MEMBER_ENUM(ConduceRank, std::uint8_t, Unkown = 0, S = 1, A = 2, B = 3, C = 4);

    // Adds no members. It gives the raid results a common base, and the execute routine also uses
    // it as the blank record of a run.
    class ActionResult : public MirrelActionResult {};

    explicit ActionRaid(const Ref<UserProfile>& user) : MirrelActionMany(user) {}

    // ---- Queuing

    void EntryList(EntryListType type);
    void HelpCancel(int memberRaidbossId, bool isFree);
    void BattleReady(int memberRaidbossId);
    void BattleEnter(int memberRaidbossId, UseBp useBp, int deckNo);
    void BattleAfter(int memberRaidbossId, int deckNo);
    void BattleCallHelp(int memberRaidbossId, CallType callType);
    void BattleResult(int memberRaidbossId);
    void MultpleResult(const std::vector<int>& memberRaidbossIds);
    void BattleReport(int memberRaidbossId);

    // ---- Readers: never null. A record of another step gives an empty one with the code and message.

    static Ref<RaidSub::EntryListResultEntry> GetEntryListResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::EntryListResultEnd> GetEndListResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::EntryListResultHistory> GetHistoryListResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::EntryListResultEntry> GetHelpCancelResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::BattleReadyResult> GetBattleReadyResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::BattleEnterResultEnter> GetBattleEnterResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::BattleEnterResultAfter> GetBattleAfterResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::BattleCallHelpResult> GetBattleCallHelpResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::BattleResultResult> GetBattleResultResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::MultpleResultResult> GetMultpleResultResult(const Ref<MirrelOperation>& operation);
    static Ref<RaidSub::BattleReportResult> GetBattleReportResult(const Ref<MirrelOperation>& operation);

    // ---- Services of the steps

    // The login key; each step adds its "raid_battle".
    static WebForm InstanceForm();
    // Applied and marked modified, not saved.
    static void UpdateProfile(const Ref<Response::ResponseUserProfile>& profile);

    // The body stands at the end of this header, where other source files can instantiate it. T
    // must be constructible without arguments, because a fallback object is made from it.
    template <class T>
    static Ref<T> _SafeActionResult(const Ref<MirrelOperation>& operation);

protected:
    // Wraps the base's run of the queue with the flush and the master data check, so the steps can
    // count on both.
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

namespace RaidSub {

// ---- Results

class EntryListResult : public ActionRaid::ActionResult {
public:
    struct FreePass : Object {
        bool isCancel = false;
        bool isCampaign = false;
        // Unix seconds.
        int cancelTime = 0;

        // A help call may be passed for free.
        bool IsCancel() const;
    };

    // Created with the result, so even the empty one from a reader has a pass object, and its
    // fields can be read without a null check.
    Ref<FreePass> freePass = Make<FreePass>();
};

class EntryListResultEntry : public EntryListResult {
public:
    // The counts start at 0, so an empty result reads as 0 of 0. Look at the result code to tell
    // that from a real reply with no finds.
    std::int16_t discoveryNum = 0;
    std::int16_t discoveryMax = 0;
    std::int16_t guildDiscoveryNum = 0;
    std::int16_t calledNum = 0;
    std::int16_t calledMax = 0;
    std::int16_t guildCalledMax = 0;
    // The player's own finds, and the bosses the player was called to, the pass ones first, the soonest gone first.
    std::vector<Ref<UserRaidboss>> myList;
    std::vector<Ref<UserRaidboss>> helpList;
};

// Has the same shape as EntryListResultHistory but is a class of its own, since the readers tell
// the two lists apart by type. Merging them would let one reader accept the other's record.
class EntryListResultEnd : public EntryListResult {
public:
    std::vector<Ref<UserRaidboss>> list;
};

class EntryListResultHistory : public EntryListResult {
public:
    std::vector<Ref<UserRaidboss>> list;
};

class BattleReadyResult : public ActionRaid::ActionResult {
public:
    // Not created here, unlike freePass, so it is null in the empty result a reader makes after a
    // failure. Check the result code or the pointer before using it.
    Ref<UserRaidboss> raidboss;
};

// Holds what both outcomes of the battle step have in common. The readers ask for one of the two
// derived classes.
class BattleEnterResult : public ActionRaid::ActionResult {
public:
    Ref<UserRaidOtomo> otomo;
};

// Adds nothing to the base, but a separate type lets GetBattleAfterResult refuse the record of a
// battle that was entered.
class BattleEnterResultAfter : public BattleEnterResult {};

class BattleEnterResultEnter : public BattleEnterResult {
public:
    // Stores both ends and no difference, so the change has to be worked out: a BeforeEvp of 100
    // and an AfterEvp of 130 make 30.
    struct AtkPoint {
        int BeforeEvp = 0;
        int BeforeCp = 0;
        int AfterEvp = 0;
        int AfterCp = 0;
    };

    struct ResultPoint {
        // The member has the enum's own name and hides it inside the struct, so the type has to be
        // written with ActionRaid:: in front. The braces start it at Unkown.
        ActionRaid::ConduceRank ConduceRank{};
        int Evp = 0;
        int Rp = 0;
        int Cp = 0;

        // Goes by the rank alone: rank C with 0 points is valid, while points without a rank are
        // not.
        bool IsValid() const { return ConduceRank != ActionRaid::ConduceRank::Unkown; }
    };

    // Each turn carries the health before and after it for both sides, so a turn can be shown
    // without adding up the earlier ones.
    struct Turn : Object {
        std::int16_t TurnNo = 0;
        int BeforeOtomoHp = 0;
        int AfterOtomoHp = 0;
        int BeforeRaidHp = 0;
        int AfterRaidHp = 0;
        bool isWeakPoint1 = false;
        bool isWeakPoint2 = false;
        // Object ids of the companions standing after the turn.
        std::vector<int> alive_otomos;
    };

    // Two separate objects, so the playback can start from the boss as it was and still have the
    // final state at hand. Both are null in an empty result.
    Ref<UserRaidboss> beforeRaidboss;
    Ref<UserRaidboss> afterRaidboss;
    std::vector<Ref<UserBattleOtomo>> battleOtomos;
    AtkPoint atkPoint;
    ResultPoint resultPoint;
    bool isCallHelp = false;
    std::uint8_t exploreLimitFlg = 0;
    bool isRewardAfter = false;
    std::vector<Ref<Turn>> turns;

    int LastOtomoHp() const;
};

class BattleCallHelpResult : public ActionRaid::ActionResult {
public:
    struct Member : Object {
        std::string Name;
        std::int16_t Lv = 0;
    };

    std::vector<Ref<Member>> members;
};

class BattleResultResult : public ActionRaid::ActionResult {
public:
    // Distinct from the struct of the same name in BattleEnterResultEnter. This one has the totals
    // before and after as well as the amounts added.
    struct ResultPoint {
        ActionRaid::ConduceRank ConduceRank{};
        int BeforeEvp = 0;
        int AfterEvp = 0;
        int AddEvp = 0;
        int BeforeRp = 0;
        int AfterRp = 0;
        int AddRp = 0;
        int Cp = 0;

        bool IsValid() const { return ConduceRank != ActionRaid::ConduceRank::Unkown; }
    };

    Ref<UserRaidboss> raidboss;
    ResultPoint resultPoint;
};

class MultpleResultResult : public ActionRaid::ActionResult {
public:
    // Has no rank, so its validity has to come from the points.
    struct ResultPoint {
        int BeforeEvp = 0;
        int AfterEvp = 0;
        int AddEvp = 0;
        int BeforeRp = 0;
        int AfterRp = 0;
        int AddRp = 0;

        // Tests the sum of the two gains: 0 and 5 make it valid, 0 and 0 do not. A reply that
        // brought only treasure boxes is therefore not valid here, so test treasureBoxes
        // separately.
        bool IsValid() const { return AddEvp + AddRp > 0; }
    };

    ResultPoint resultPoint;
    std::vector<Ref<DataTypeValue>> treasureBoxes;
};

class BattleReportResult : public ActionRaid::ActionResult {
public:
    struct ReportInfo {
        // The braces matter: they start the result at None and the rank further down at Unkown,
        // where a bare enum member would hold an undefined value.
        ActionRaid::RaidResult Result{};
        std::string DiscoveryUser;
        std::string MaxDamageUser;
        std::string MvpUser;
        ActionRaid::ConduceRank ConduceRank{};
        int RemainTime = 0;
        int CurJoinNum = 0;
        int MaxJoinNum = 0;
        int MaxDamage = 0;
    };

    struct ReportLine : Object {
        std::string Text;
        int Time = 0;
        std::vector<std::string> SubTexts;
    };

    Ref<UserRaidboss> raidboss;
    ReportInfo info;
    std::vector<Ref<ReportLine>> reports;
};

// ---- Steps

// The base of the seven.
class ActionRaidSub : public MirrelActionMany::SubAction {};

// One step serves the three lists and the cancelling of a help call. The type given at
// construction is kept until the reply arrives, since the reply structure is the same for all and
// does not show by its type which result to build.
class ActionRaidSubEntryList : public ActionRaidSub {
public:
    using Result = EntryListResult;
    using ResultEntry = EntryListResultEntry;
    using ResultEnd = EntryListResultEnd;
    using ResultHistory = EntryListResultHistory;

    // The member names follow the spelling of the request, not the naming used elsewhere in the
    // class. Keep FIELDS in step when adding or renaming a member.
    struct RequestData {
        // Keeps id 0 and false when nothing is to be cancelled.
        struct FreeCancel {
            int member_raidboss_id = 0;
            bool is_free = false;
            FIELDS(member_raidboss_id, is_free);
        };

        int update_type = 0;
        FreeCancel cancel;
        FIELDS(update_type, cancel);
    };

    // Leaves the cancel id at 0 and the free flag false, so the step asks for a list and cancels
    // nothing.
    explicit ActionRaidSubEntryList(ActionRaid::EntryListType type) : _entryType(type) {}
    // The type is no parameter here: a cancel is tied to the Entry list, so its caller gets that
    // list's result class back.
    ActionRaidSubEntryList(int cancelMemberRaidbossId, bool isFreeCancel)
        : _entryType(ActionRaid::EntryListType::Entry),
          _cancelMemberRaidbossId(cancelMemberRaidbossId),
          _isFreeCancel(isFreeCancel) {}

    // Takes the Ref by value, which keeps the operation alive in the coroutine's frame while the
    // step waits.
    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    RequestData Request() const;
    // What the step makes of its reply, open to the fuzzer.
    void _ApplyResponse(const Ref<MirrelOperation>& operation, const Response::ResponseRaidEntryList& reply) const;

private:
    // This and the two functions after it are static and cannot see _entryType. The choice among
    // them has to be made before the call.
    static Ref<ResultEntry> _ApplyResponseEntry(const Response::ResponseRaidEntryList& reply);
    static Ref<ResultEnd> _ApplyResponseEnd(const Response::ResponseRaidEntryList& reply);
    static Ref<ResultHistory> _ApplyResponseHistory(const Response::ResponseRaidEntryList& reply);
    // Builds the client's boss objects from the server's rows. The two types share a name and
    // differ only by namespace, so write out Response:: where the rows are meant.
    static std::vector<Ref<UserRaidboss>> _SetupRaidbossList(const std::vector<Ref<Response::UserRaidboss>>& rows);

    ActionRaid::EntryListType _entryType;
    int _cancelMemberRaidbossId = 0;
    bool _isFreeCancel = false;
};

class ActionRaidSubBattleReady : public ActionRaidSub {
public:
    using Result = BattleReadyResult;

    struct RequestData {
        int member_raidboss_id = 0;
        FIELDS(member_raidboss_id);
    };

    explicit ActionRaidSubBattleReady(int memberRaidbossId) : _memberRaidbossId(memberRaidbossId) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    // Has no default value; the constructor is the only way to set it, so a step cannot exist
    // without a boss id.
    int _memberRaidbossId;
};

// Covers both entering a battle and leaving the boss for later. The two constructors separate the
// cases, and is_after carries the difference in the request.
class ActionRaidSubBattleEnter : public ActionRaidSub {
public:
    using Result = BattleEnterResult;
    using ResultEnter = BattleEnterResultEnter;
    using ResultAfter = BattleEnterResultAfter;

    struct RequestData {
        int member_raidboss_id = 0;
        int use_bp = 0;
        int deck_no = 0;
        bool is_after = false;
        FIELDS(member_raidboss_id, use_bp, deck_no, is_after);
    };

    ActionRaidSubBattleEnter(int memberRaidbossId, ActionRaid::UseBp useBp, int deckNo);
    // After a battle: the boss is left for later.
    ActionRaidSubBattleEnter(int memberRaidbossId, int deckNo);

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    RequestData Request() const;
    // What the step makes of its reply, open to the fuzzer.
    void _ApplyResponse(const Ref<MirrelOperation>& operation, const Response::ResponseRaidBattleEnter& reply) const;

private:
    // Returns nothing and is const, so it can report a refusal neither through a return value nor
    // in the step's own members. A caller must not take a plain call for a yes or no answer.
    void _CheckExploreStart() const;

    int _memberRaidbossId;
    // Starts at 0, which is none of the named UseBp values, so it cannot be mistaken for a chosen
    // amount.
    ActionRaid::UseBp _useBp{};
    // Neither this nor _isAfter has a default, so a new constructor must set both.
    int _deckNo;
    bool _isAfter;
    std::string _errorStringInput;
    std::string _errorStringBpShortage;
    std::string _errorStringNotFoundOtomo;
    std::string _errorStringRaidDeck;
};

class ActionRaidSubBattleCallHelp : public ActionRaidSub {
public:
    using Result = BattleCallHelpResult;

    // The default target 0 is also CallType::All. A request whose target was never set therefore
    // does not look unset, but asks for the widest call.
    struct RequestData {
        int member_raidboss_id = 0;
        // Spelt so on the wire.
        int calll_target = 0;
        FIELDS(member_raidboss_id, calll_target);
    };

    ActionRaidSubBattleCallHelp(int memberRaidbossId, ActionRaid::CallType callType)
        : _memberRaidbossId(memberRaidbossId), _callType(callType) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    int _memberRaidbossId;
    ActionRaid::CallType _callType;
};

class ActionRaidSubBattleResult : public ActionRaidSub {
public:
    using Result = BattleResultResult;

    struct RequestData {
        int member_raidboss_id = 0;
        FIELDS(member_raidboss_id);
    };

    explicit ActionRaidSubBattleResult(int memberRaidbossId) : _memberRaidbossId(memberRaidbossId) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    int _memberRaidbossId;
};

class ActionRaidSubMultpleResult : public ActionRaidSub {
public:
    using Result = MultpleResultResult;

    struct RequestData {
        std::vector<int> member_raidboss_ids;
        FIELDS(member_raidboss_ids);
    };

    // Takes the vector by value and moves it into the member, so a caller's list is copied once
    // and a temporary not at all. An empty list is accepted here without a check.
    explicit ActionRaidSubMultpleResult(std::vector<int> memberRaidbossIds)
        : _memberRaidbossIds(std::move(memberRaidbossIds)) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    std::vector<int> _memberRaidbossIds;
};

// Carries just the boss id, like the ready and result steps. It is still a class of its own,
// because the step decides which request goes out and which result class is filled.
class ActionRaidSubBattleReport : public ActionRaidSub {
public:
    using Result = BattleReportResult;

    struct RequestData {
        int member_raidboss_id = 0;
        FIELDS(member_raidboss_id);
    };

    explicit ActionRaidSubBattleReport(int memberRaidbossId) : _memberRaidbossId(memberRaidbossId) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    int _memberRaidbossId;
};

}  // namespace RaidSub

// Returns the operation's own record if it is a T, so changes to it are seen by other holders.
// Otherwise it makes a new T: asking for a BattleReadyResult after a failed run gives one with no
// boss but with the run's code and message. The operation itself must not be null, as it is used
// without a check.
template <class T>
Ref<T> ActionRaid::_SafeActionResult(const Ref<MirrelOperation>& operation) {
    if (auto result = operation->GetResult<T>()) return result;
    // The code and message of the run, but not the server's code.
    const auto empty = Make<T>();
    // Without any record the new object keeps its default code and message.
    if (operation->Result) empty->Set(operation->Result->ResultCode, operation->Result->Message);
    return empty;
}

}  // namespace MrlApp::Parts
