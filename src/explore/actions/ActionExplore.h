#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/ExploreEnums.h"
#include "data/enums/FarmEnums.h"
#include "data/master/Explore.h"
#include "data/response/ResponseFwd.h"
#include "data/rules/Utility.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFwd.h"
#include "explore/battle/IExploreState.h"
#include "platform/net/WebForm.h"

namespace MrlApp::Types {
struct UserRaidOtomo;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {

class AccessoryManager;

namespace Battle {
struct Result;
class ResultUnitAction;
}  // namespace Battle

// The one way through which an explore is driven. Each operation only queues a step; one execute runs them in order
// and hands back one operation, whose result is Ok only when every step went through. The holder of the running
// explore's state outlives the facade, in the hand-over store.
class ActionExplore : public MirrelActionMany {
public:
    static constexpr auto VolatilityKeyExploreManager = "ExploreManager";
    static constexpr auto VolatilityKeyContinueExplore = "ContinueExplore";

    // Item kinds as the explore sees them.
    static constexpr int ItemUseTypeMax = 32;

    // One event that a move reached.
    struct MoveData : Object {
        struct RecoveryData : Object {
            Ref<UserBattleOtomo> otomo;
            int vit = 0;
            // Set once the scene has shown it.
            bool isDone = false;
        };

        std::int16_t eventOrder = 0;
        Ref<Master::EventPattern::EventData> EventData;
        Ref<DataTypeValue> TreasureBox;
        bool isAreaClear = false;
        bool isCheckPointClear = false;
        bool isRaidbossEncount = false;
        Ref<UserRaidboss> Raidboss;
        bool isVitRecovery = false;
        // Absent until the first recovery.
        std::optional<std::vector<Ref<RecoveryData>>> vitRecoveries;
    };

    // The running explore: a view over the saved record, whose objects it shares, and what lasts only this process.
    class ExploreManager : public Battle::IExploreState {
    public:
        // With its battle work.
        static Ref<ExploreManager> Create(const Ref<UserExplore>& explore);
        explicit ExploreManager(const Ref<UserExplore>& explore);
        ~ExploreManager() override;

        std::vector<Ref<UserBattleOtomo>>& GetUnits() override { return Units; }
        Ref<BattleProgress> GetBtProgress() override { return BtProgress; }
        Ref<ExploreProgress> GetExProgress() override { return ExProgress; }
        Ref<AccessoryManager> GetAccessoryMgr() override { return AccessoryMgr; }
        Ref<Battle::Work> GetBattleWork() override { return BattleWork; }
        std::vector<Ref<UserBattleOtomo>>& GetUpdateOtomos() override { return UpdateOtomos; }
        // Stackable items count up; a second use of another raises.
        void AddUseItem(const Ref<UserFarmItem>& item) override;
        void SetModify() override;

        std::vector<Ref<UserBattleOtomo>> Otomos() const;
        std::vector<Ref<UserBattleOtomo>> Enemies() const;
        void SetBattleResult(const Ref<Battle::Result>& result) { BattleResult = result; }
        void ImportUserRaidboss(const Ref<Response::UserRaidboss>& reply);
        void ImportUserOtomo(const Ref<Response::UserRaidParams>& sumInfo);
        void LockProcess() { IsProcess = true; }
        void UnlockProcess() { IsProcess = false; }

        Ref<ExploreProgress> ExProgress;
        Ref<BattleProgress> BtProgress;
        Ref<UserBattleDeck> Deck;
        // Shared with the saved record: the holder's changes are the record's.
        std::vector<Ref<UserBattleOtomo>>& Units;
        std::vector<Ref<UserFarmItem>>& UseItems;
        std::vector<Ref<UserBattleOtomo>>& UpdateOtomos;
        Ref<AccessoryManager> AccessoryMgr;
        std::vector<Ref<MoveData>> Moves;
        int moveCurrent = 0;
        std::vector<Ref<ExploreTreasureItem>> Sells;
        Ref<Battle::Work> BattleWork;
        Ref<Battle::Result> BattleResult;
        Ref<UserRaidboss> Raidboss;
        Ref<UserRaidOtomo> RaidOtomo;
        bool IsProcess = false;

    private:
        Ref<UserExplore> _explore;
    };

    // The base of every explore step.
    class SubExploreAction : public SubAction {
    public:
        // The facade that queued it.
        Ref<ActionExplore> ExParent();
        // Raises ActionException on failure.
        Routine UpdateAction(Ref<MirrelOperation> operation) override = 0;

    private:
        // Weak: the family holds its queue, and a step left in it must not keep the family alive.
        Handle<ActionExplore> _exParent;
    };

    // Fails the execute with its text.
    class ActionExploreSubInputError : public SubExploreAction {
    public:
        explicit ActionExploreSubInputError(std::string message) : _message(std::move(message)) {}
        Routine UpdateAction(Ref<MirrelOperation> operation) override;

    private:
        std::string _message;
    };

    using MirrelActionMany::MirrelActionMany;
    ~ActionExplore() override;

    void Initialize() {}
    void LoadMaster() {}

    // ---- Queuing

    void StartExplore(int checkPointId, int deckNo, int accessorySetNo);
    void Go();
    void BattleApproach();
    void BattleAvoid();
    void BattleAttack(int coveringObjectId, int targetObjectId);
    void BattleYell(int coveringObjectId, int targetObjectId);
    void BattleCapture(int assetId, int coveringObjectId);
    void BattleUseItem(int assetId, int toObjectId, int coveringObjectId);
    void BattleSpecialSkill(int useObjectId, int coveringObjectId, int targetObjectId);
    void BattleFormChange(int useObjectId, int coveringObjectId, int targetObjectId);
    void BattleFormChangeReturn(int useObjectId, int coveringObjectId, int targetObjectId);
    void BattleResult();
    void BattleContinue();
    void UseItem(int assetId, int toObjectId);
    void UseItemEnd();
    void Retire();
    void ReturnExplore();
    void ClearExplore();
    // Raises the action failure for an item that cannot be sold, with the step and the items before it queued.
    void SellItem(const std::vector<Ref<ExploreTreasureItem>>& items);
    void UpdateOtomoParams(bool isOtomo, bool isEnemy, bool isFirstExplore);

    // ---- Queries

    Ref<ExploreManager> ExMan();
    bool IsReady();
    std::vector<Ref<UserBattleOtomo>> GetOtomoUnits() { return ExMan()->Otomos(); }
    std::vector<Ref<UserBattleOtomo>> GetEnemyUnits() { return ExMan()->Enemies(); }
    Ref<ExploreProgress> GetUsrExploreProgress() { return ExMan()->ExProgress; }
    Ref<BattleProgress> GetUserBattleProgress() { return ExMan()->BtProgress; }
    bool IsUseableBattleYell();
    int yellNecessariesTurn();
    Ref<Master::Ocean> GetMstOcean();
    Ref<Master::CheckPoint> GetMstCheckPoint();
    Ref<Master::Island> GetMstIsland();
    Ref<Master::Area> GetMstArea();
    int GetAreaNo() { return ExMan()->ExProgress->areaOrder; }
    int GetEventOrder() { return ExMan()->ExProgress->eventOrder; }
    int GetAreaNum();
    int GetEventNum();
    bool IsRaidBattleAreaClear() { return GetEventOrder() >= GetEventNum() && GetAreaNo() < GetAreaNum(); }
    bool IsRaidBattleCheckPointClear() { return GetEventOrder() >= GetEventNum() && GetAreaNo() >= GetAreaNum(); }
    Ref<MoveData> MoveCur();
    Ref<MoveData> MoveNext();
    Ref<MoveData> MoveReset();
    std::vector<Ref<Battle::ResultUnitAction>> GetBattleActions();
    Ref<Battle::Result> GetBattleResult() { return ExMan()->BattleResult; }
    ExploreStartSkipType GetStartSkipType() { return ExMan()->ExProgress->startSkipType; }
    std::vector<Ref<ExploreTreasureItem>> GetTreasureAllItems() { return ExMan()->ExProgress->treasures; }
    std::vector<Ref<ExploreTreasureItem>> GetTreasureItems(ExploreTreasureState state);
    std::vector<Ref<UserFarmItem>> GetWarehouseItems(GetWarehouseItemListType listType);
    static ExploreItemUseTargetType GetExploreItemUseType(const Ref<UserFarmItem>& item);
    static int GetSaleDeny(const Ref<ExploreTreasureItem>& item);
    Ref<UserRaidboss> GetRaidboss() { return ExMan()->Raidboss; }
    Ref<UserRaidOtomo> GetRaidOtomoParams() { return ExMan()->RaidOtomo; }

    // ---- Services of the steps

    static WebForm InstanceForm();
    static MirrelActionResultCode ExcahngeServerResponseCode(int code);
    // Raises the mapped failure for a refused reply, or one that never came.
    static void ThrowIfRefused(const Ref<Response::ResponseBase>& reply);
    void ImportUserExplore(const Ref<Response::UserExploreProgress>& progress);
    void ImportUserBattle(const Ref<Response::UserExploreBattleProgress>& progress);
    bool IsBattleCapture();
    void ExploreToFarm();
    void AddUseItem(const Ref<UserFarmItem>& item) { ExMan()->AddUseItem(item); }
    static std::vector<Ref<ExploreTreasureItem>> _ExchangeToTreasureItems(
        const std::vector<Ref<Response::ExploreRewardData>>& records);
    void ClearExploreData();

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void _ASyncExecuteCoroutineErrorCallback(const std::exception& error) override;

private:
    // Sets IsProcess; false when a command is being processed already.
    bool _Guard();
    void _QueueBattle(int command, int targetObjectId, int coveringObjectId, int useId, bool isExploreMode);
    void _QueueError(std::string message) { _AddSubAction(Make<ActionExploreSubInputError>(std::move(message))); }

    Ref<ExploreManager> _em;
    bool _isRunning = false;
};

}  // namespace MrlApp::Parts
