#pragma once

#include <any>
#include <deque>

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/UISortOrder.h"
#include "data/user/UserFwd.h"
#include "explore/actions/ActionExplore.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "explore/scene/BattleInfoData.h"
#include "explore/scene/Explorefunc.h"
#include "explore/scene/PartsBattleText.h"
#include "objects/drawing/DrawObject.h"
#include "ui/bases/ToExploreUI.h"

namespace MrlApp::Parts {
class MirrelOperation;
}

namespace MrlApp::Parts::Battle {
class ResultUnitAction;
}

namespace Platform {
class TapGesture;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectEffect;
}

namespace MrlApp::Scenes::Explore {

class ExploreBg;
class ExploreGetItems;
class ExploreRaidMenu;
class PartsRaidBoss;
class ExploreManager;
class ExploreMenu;
class PartsBattleAvatar;
class PartsBattleEnemy;
class PartsBattleItem;
class PartsBattlePartner;
struct UseItemData;

// The display items of the scene: the drawn party and enemies and the battle canvas.
struct ExploreItems : Object {
    bool IsReady = false;
    bool IsPartyReady = false;
    // A re-sort of the drawing order is asked for.
    bool IsSort = false;
    Handle<SceneObject> BattleUICanvas;
    Ref<Job> CharTap;
};

// The voyage's director. Every moment of a voyage is a numbered step in one queue; once a frame the next step
// starts when the queue is marked ready, and the step, a button, a dialog or a reply marks it ready again.
//
// The class is split by concern: the queue and the start-up (ExploreEventManager.cpp), the steps between battles
// (ExploreEventManagerFlow.cpp), the party on screen (ExploreEventManagerRoster.cpp), the battle playback
// (ExploreEventManagerBattle*.cpp) and item use (ExploreEventManagerItemUse.cpp).
class ExploreEventManager : public ToExploreUI {
public:
    using MoveData = Parts::ActionExplore::MoveData;

    NAMED_MEMBER_ENUM(BtlParts, int, msg = 0, exp = 1, lvUp = 2, SkillGet = 3, SkillLvUp = 4, SkillName = 5,
                      RaidMsg = 6, GetItem = 7, Max = 8);
    static constexpr int otomoPartsMin = 1;
    static constexpr int otomoPartsMax = 4;
    NAMED_MEMBER_ENUM(endSE, int, Non = 0, Area = 1, Clear = 2);
    NAMED_MEMBER_ENUM(BattleEffect, int, Raid_Start = 0, Raid_Win = 1, Raid_Draw = 2, Raid_Lose = 3, Battle_Clear = 4,
                      Max = 5);
    NAMED_MEMBER_ENUM(BattleSpineNo, int, Battle = 0, Cm = 1, Fm = 2);
    NAMED_MEMBER_ENUM(RestartState, int, Non = 0, Limit = 1, PartyChange = 2, NoMember = 3);
    NAMED_MEMBER_ENUM(RaidCharStatus, int, Good = 0, Out = 1, End = 2);

    // ---- Shared constants
    static constexpr auto AssetBundleName_BtlParts = "downloads/battle/prefabs.ab";
    static constexpr std::array<const char*, 8> BtlPrefabName{
        "eff_number.prefab",       "eff_exp_gauge.prefab",        "eff_levelup.prefab",     "eff_skillget.prefab",
        "eff_skilllevelup.prefab", "eff_skillnameBalloon.prefab", "eff_number_raid.prefab", "get_item.prefab"};
    static constexpr auto AssetBundlePath = "downloads/common/spines/effect/";
    static constexpr auto BasefidName = "0000/";
    static constexpr auto flieName_ab = ".ab";
    static constexpr auto btEff_TargetMark = "bt0001";
    static constexpr auto btEff_SkillUse = "bt0002";
    static constexpr auto btEff_Yell = "bt0101";
    static constexpr auto btEff_Smoke = "bt0701";
    static constexpr auto btEff_Net = "bt0801";
    static constexpr auto btEff_RaidSkip = "bt9999";
    static constexpr auto btEff_Recover_L = "cm0001";
    static constexpr auto btEff_Recover_H = "cm0002";
    static constexpr auto btEff_Recover_St = "cm0003";
    static constexpr auto btEff_Buf = "bt0201";
    static constexpr auto btEff_DeBuf = "bt0202";
    static constexpr auto btEff_Atk_1 = "bt0301";
    static constexpr auto btEff_Atk_5 = "bt0602";
    static constexpr std::array<const char*, 5> btEff_AtkList{"bt0301", "bt0302", "bt0303", "bt0601", "bt0602"};
    static constexpr std::array<const char*, 7> textNameList{"TXM_damageNum",  "TXM_recoveryNum", "TXM_addDamageNum",
                                                             "TXM_guard_text", "TXM_attack",      "TXM_defense",
                                                             "TXM_speed"};
    static constexpr std::array<const char*, 7> parentNameList{
        "", "", "eff_number_add", "eff_number_add", "eff_number_add", "eff_number_add", "eff_number_add"};
    static constexpr auto markNameUp = "IMG_arrow_up";
    static constexpr auto markNameDown = "IMG_arrow_down";
    static constexpr auto textName_expTop = "expInfo";
    static constexpr auto textName_expSlider = "Slider";
    static constexpr auto textName_expNum = "TXM_expNum";
    static constexpr std::array<const char*, 3> lvUpNameTop{"levelup", "skillget", "skilllevelup"};
    static constexpr auto PartsBadgeSkillName = "skillname", TextBadgeSkillName = "TX_skillname";
    static constexpr int ErrModalOrder = UISortOrder::MainMenuOnModal;
    static constexpr auto AvatarBaseObjName = "avatarbase";
    static constexpr std::array<const char*, 5> PartsOtmoIcon{"unit_icon_L", "unit_icon_L (1)", "unit_icon_L (2)",
                                                              "unit_icon_L (3)", "unit_icon_L (4)"};
    static constexpr std::array<const char*, 5> PartsEnemyIcon{"unit_icon_R", "unit_icon_R (1)", "unit_icon_R (2)",
                                                               "unit_icon_R (3)", "unit_icon_R (4)"};
    // Row: the number of units on a side, at most 5; column: the unit's index.
    static constexpr int _otomoIcon_pos[6][5] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4},
                                                 {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}};
    static constexpr int _enemyIcon_pos[6][5] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 0, 2, 3, 4},
                                                 {1, 0, 2, 3, 4}, {2, 1, 3, 0, 4}, {2, 1, 3, 0, 4}};
    static constexpr auto TextDamage = "TXM_damageNum";
    static constexpr std::array<int, 3> useBpTbl{ConfigRaid::RAID_USEBP_L, ConfigRaid::RAID_USEBP_M,
                                                 ConfigRaid::RAID_USEBP_H};
    // Raised and lowered values.
    const Color Mrl_BtlTextClr_Red{0.8f, 0, 0, 1};
    const Color Mrl_BtlTextClr_Green{0, 0.8f, 0, 1};

    // ---- The director (ExploreEventManager.cpp)

    // The scene's start-up, after ExploreManager::Initialize.
    Routine Init();
    void SetExploreQueue(Explorefunc no, std::string text = {}, int eventType = 0);
    void ExploreFuncLoadOn() { SceneFunc->SetLoadFlg(true); }
    void ExploreFuncLoadOff() { SceneFunc->SetLoadFlg(false); }

    void SetExploreQueue_Start(bool isRaid);
    void SetExploreQueue_StartBattle();
    void SetExploreQueue_StartClear();
    void SetExploreQueue_Normal(const Ref<MoveData>& data);
    void SetExploreQueue_Normal(std::string text);
    void SetExploreQueue_Treasure(const Ref<MoveData>& data);
    void SetExploreQueue_Event(const Ref<MoveData>& data);
    void SetExploreQueue_BattleAvoid(std::string text);
    void SetExploreQueue_AreaClear();
    void SetExploreQueue_AllClear();
    void SetExploreQueue_AreaStart();
    void SetExploreQueue_AreaReturn();
    void SetExploreQueue_BattleAfter();
    void SetExploreQueue_Raid(const Ref<MoveData>& data);
    void SetExploreQueue_RaidUnkown(const Ref<MoveData>& data);

    std::string GetTresureText(const Ref<MoveData>& data);
    // A chest's find with its count, as the voyage's finds list shows it ("Stone x1"); a currency names its amount.
    static std::string TreasureName(const Ref<DataTypeValue>& box);
    void CheckExploreData_Tresure(const Ref<MoveData>& data);
    void ClearIsClearFlg();
    void CreateExplorefuncList(const Ref<MoveData>& data);
    // The move request; also started by the battle playback.
    Routine LoadNextEventData();
    // After a won battle: queues the clear that the result reports, and says whether it did.
    bool CheckClearArea(const Ref<Parts::Battle::Result>& result);
    bool CheckNowExploreFunc(Explorefunc no) const { return SceneFunc->GetEventNo() == no; }
    bool CheckModalOpen() const { return CheckNowExploreFunc(Explorefunc::Clear) || _modalOn; }

    // ---- Dialog and tap gates
    void OnModal() { _modalOn = true; }
    bool CheckeModal() const { return _modalOn; }
    void CloseModal();
    void CloseExploreOption();
    void CloseModal_ToNextModal() { _modalOn = false; }
    void CloseBattleRexultModal() { _modalOn = false; }
    void CloseOtomoStatusDlg() { _modalOn = false; }
    void OpenExploreOption();
    void OpenOtomoStatusDlg(int no, bool isOtomo);
    // `closeMenuNo` is what the list's close button reports (0: the calling set).
    void OpenExploreItemUseModal(Callback<void(int)> callback, int itemListType, int callMenuNo, int closeMenuNo);
    void CloseExploreItemUseModal(int menuType);
    void SetCharTouch(bool flag) { _charTouch = flag; }
    bool CheckCharTouch() const { return _charTouch && !_modalOn; }
    bool CheckCharTouch_WithModal() const { return _charTouch; }

    // ---- Read-through to the explore action
    Ref<Parts::ActionExplore> GetActionExplore();
    void ReCreateActionExplore();
    std::vector<Ref<UserBattleOtomo>> GetOtomoList();
    std::vector<Ref<UserBattleOtomo>> GetEnemyList();
    Ref<MoveData> GetEventCurrentPos();
    Ref<ExploreProgress> GetUserExplore();
    Ref<BattleProgress> GetUserBattle();
    Ref<Master::Area> GetMasterArea();
    int GetNowArea();
    // The area the party sails in, or, between the areas, the one it enters next.
    int GetEnteringAreaOrder();
    Ref<Master::Area> GetEnteringArea();
    bool IsRaid() const { return BtlInfo()->IsRaidMode; }
    bool IsRaidList() const { return BtlInfo()->IsFromRaidList; }
    bool IsFromRaidList() const { return BtlInfo()->IsFromRaidList; }
    Handle<ExploreEventManager> GetExpEvMgr() { return {this}; }
    int GetExploreEndState() const { return BtlInfo()->ClearState; }

    // The explore-again button of the end dialog.
    void ExploreReStart_BforeRestart();
    void ExploreReStartOk();

    // ---- Components of the scene
    Handle<ExploreManager> ExploreMgr();
    Handle<ExploreBg> ExploreBgMgr();
    Handle<ExploreMenu> ExploreMenuMgr() const { return _exploreMenu; }
    const Ref<BattleInfoData>& BtlInfo() const;
    const Ref<ExploreGetItems>& GetItemManager();
    std::deque<Ref<DataTypeValue>>& TresureList() { return _tresureList; }
    const Ref<ExploreItems>& ItemsSys() const { return _exploreItemsSystem; }
    bool Items_CheckReady() const { return _exploreItemsSystem && _exploreItemsSystem->IsReady; }
    static bool CheckMenuReady();

    // ---- The steps between battles (ExploreEventManagerFlow.cpp)
    Routine ExploreFuncStart();
    Routine ExploreFuncStartAndBattle();
    void ExploreFuncBtnWait_Go();
    Routine ExploreFuncNextMove(std::string text, int eventType);
    Routine ExploreFuncEvent(std::string text);
    void ExploreFuncBtnEvent(const std::string& text);
    Routine ExploreFuncGetTresure(std::string text);
    // Once a find completes the island's three treasures: says so, and what the set earned.
    Routine ShowTreasureSetComplete();
    // What this voyage's finds completed of the island's set, said on Finish or Explore again: the reward went to
    // the post, where the banner could not name it. Empty when the set was complete before, or is not yet, or was told.
    std::string TreasureSetPostedText();
    // The same words whether or not they were told, for a set that this voyage completed: what the finds' window
    // keeps saying.
    std::string TreasureSetRewardText();
    // Told once, by the banner or here: a voyage set out again begins with the set complete.
    void SetTreasureSetPostedTold() { _wasTreasureSetComplete = true; }
    Routine ExploreFuncAreaStart();
    Routine ExploreFuncAreaClear();
    Routine ExploreFuncAreaReturn();
    void ExploreFuncNextAreaBtn();
    Routine ExploreFuncAllClear();
    void InitExploreFuncStart();

    void CallBattleAproch();
    void CallExploreReturnFarm(bool isTryRestart);
    void Retire();
    void CallExploreLoseEnd();
    void ExploreAreaChangeLoop();
    void EndExploreBGM(int endSENo);
    void EndExploreBGMStop(int endSENo, float time);
    void SetOmakaseBtnActive(bool flag);
    void SetActionExploreClear();
    // False when the action went through; else shows why, with a way back to the farm.
    bool CheckActionExploreErr(const Ref<Parts::MirrelOperation>& operation, bool isRaidBattleErr = false,
                               const std::string& bossName = {}, Callback<> noReturnFarm = {});
    void ErrReturnFarm();
    void ErrReturnFarmRaidList();
    Routine ReturnFarmScene(bool isFromRaidList);
    // Shows a text on the menu's message line for a scaled time, or in its wait mode.
    void SetMenuEventMessage(const std::string& text, float time);
    void SetMenuEventMessageWaitMode(const std::string& text);

    void BGM_StatusClear();
    void SetBGM_Master();
    void SetBGM_Low();
    void StartExploreBGM(bool isStart);
    void StartBattleBGM();
    void ClearExploreSE();
    Routine PlaySE_Run(int count);
    void PlaySE_ItemGet(float delay = 0);
    void PlaySE_TresureOpen(float delay = 0);
    void PlaySE_RaidWin(float delay = 0);
    void PlaySE_RaidLose(float delay = 0);
    void PlaySE_RaidAttack(float delay = 0);
    void PlaySE_Yell(float delay = 0);
    void StopPlaySE_Run();
    // Ends at `time`, or from half of it once the screen is touched; the touch hurries the message too.
    Routine WaitForSecond_TouchHighSpeed(float time, bool isClear = false);

    // ---- The party on screen (ExploreEventManagerRoster.cpp)
    Routine Items_Init();
    void Items_Update();
    void Items_Dispose();
    Routine CreateParty(Ref<UserFarmInfo> farm, bool isRestart);
    Routine CreateEnemyParty(std::vector<Ref<UserBattleOtomo>> enemies);
    void ResizeParty();
    void RestartItems_Init();
    void InitExploreStart();
    void InitAreaStart();
    void ClearExploreEndState() { BtlInfo()->ClearState = 0; }
    void InitBattleStart();
    void InitExpData();
    void UpdatePartyHp();
    void InitDisplayHp_otomoAll() { UpdatePartyHp(); }
    void WaitParty();
    void ActionJumpIn();
    void OnyourMarkMyAvatar();
    // The player's own figure, when the battle shows one.
    Handle<PartsBattleAvatar> MyAvatar() const { return _myAvatar; }
    void OnyourMarkOtomoAll();
    void RunParty(float time, float targetX);
    void RetireParty();
    void EntryEnemyParty();
    void EntryEnemyPartyEnd();
    void ScrollOutEnemyParty();
    void ObjectScrollOut(const Handle<SceneObject>& obj, bool isBack, float distance);
    void DeadEnemyOff();
    void ClearBattleData(bool isEnd);
    void CheckPartyState();
    void PartyRebirth();
    void ResetPartyInfo() {}
    int GetOtomoMax() const { return static_cast<int>(partyOtomo.size()); }
    int GetEnemyMax() const { return static_cast<int>(partyEnemy.size()); }
    Ref<UserBattleOtomo> GetOtomoData(int index) const;
    Ref<UserBattleOtomo> GetEnemyData(int index) const;
    Ref<UserBattleOtomo> GetCharData(int index, bool side) const {
        return side ? GetOtomoData(index) : GetEnemyData(index);
    }
    Handle<PartsBattlePartner> GetOtomoStatus(int no);
    Handle<PartsBattleEnemy> GetEnemyStatus(int no);
    Handle<PartsBattlePartner> GetOtomoDataFromId(int id);
    Handle<PartsBattleEnemy> GetEnemyDataFromId(int id);
    Handle<PartsBattleEnemy> GetEnemyStatusFromId(int id) { return GetEnemyDataFromId(id); }
    int GetOtomoObjectId(int index);
    int GetEnemyObjectId(int no) const;
    int GetEnemyObjectId_hokaku() const;
    int GetEnemyIdx_hokaku() const;
    bool GetCondition(int index, bool side) const;
    bool GetKillDamage(int damage, int index, bool side) const;
    bool IsSpecialSkillReady(int index) const;
    bool IsEscape() const { return BtlInfo()->IsEscape; }
    void SetEscape(bool flag) { BtlInfo()->IsEscape = flag; }
    bool SetDefenceCharId(int charId);
    int GetDefenceCharId() const { return BtlInfo()->Defence_CharId; }
    void ClearDefenceCharId(int charId);
    int GetTargetCharId() const { return BtlInfo()->Target_CharId; }
    void SetTargetCharId(int id) { BtlInfo()->Target_CharId = id; }
    void ClearTargetCharId(int id) {
        if (BtlInfo()->Target_CharId == id) BtlInfo()->Target_CharId = 0;
    }
    void CreateTargetMark();
    void TargetMarkOn(Vec2 pos);
    void TargetMarkOff();
    void DeleteTargetMark();
    void SetOtomoGardPos(int otomoNo);
    void ReTapOn(bool flag);
    void CreateOtomoIcon();
    void CreateEnemyIcon();
    void ReCreateCharIcon();
    RestartState CheckRestatPartyState();
    Routine CharIconPushFunc(std::any arg);
    Routine CharIconLongPushFunc(std::any arg);
    void UpdateCharIconAll();
    void BattleWaitParty();
    void ReviveAnimetionAll();
    void ClearEnemyData() { DeleteEnemyParty(); }
    void DeleteEnemyParty();
    float ActionUseEscapeItem();

    // ---- Battle playback (ExploreEventManagerBattle*.cpp)
    Routine ExploreFuncBattleStart(std::string text);
    void ExploreFuncBattleCommand();
    Routine ExploreFuncBattleAttack();
    Routine ExploreFuncBattleCommandEnd();
    Routine ExploreFuncBattleEnd();
    Routine ExploreFuncBattleLose();
    Routine ExploreFuncBattleContinue();
    // The battle entry after an approach or an avoid.
    Routine CheckBattleStart(bool isEscape);
    // The attack and cheer commands: computed, then queued for playback.
    void SetExploreQueue_BattleAttack();
    void SetExploreQueue_BattleYell();
    void CallBattleAvoid();
    Routine LoadBattlePrtsPrefab();
    // The battle part template of that number; null past the list.
    Ref<Template> GetBtlPartsObj(int partsIdx);
    void ClearBattleEffList();
    void ClearBattleEffect();
    int GetRebirthJewel();
    void Revival();
    void AppealParty(bool isLoop);
    void ExitParty(float time, float addX);
    void ReEnterPartyWait();
    void ReEnterParty(float time);
    void RestartParty();
    Routine ExoloreLoseEnd_AvatorAction();
    Routine OnFormChange(std::any arg);
    Routine OnFormChangeReturn(std::any arg);
    void SetExploreFuncCapture(Ref<UserFarmItem> item);
    bool CheckDamegeLabel(const std::string& label);
    Handle<HObjectEffect> BattleEffect_SetEffectOneTime(const std::string& effName, const Handle<SceneObject>& charObj,
                                                        bool isFlip, LabelCallback action, float itemSize,
                                                        int sortOrder);
    Handle<HObjectEffect> BattleEffect_SetEffectOneTime(const std::string& effName, Vec2 pos, bool isFlip,
                                                        LabelCallback action, int sortOrder);
    Handle<HObjectEffect> BattleEffect_SetEffectOneTimeAndTracker(const std::string& effName,
                                                                  const std::string& markerName, int index, bool side,
                                                                  bool isFlip, LabelCallback action, int sortOrder);
    Handle<HObjectEffect> BattleEffect_CreateEffect(const std::string& effName, const Handle<SceneObject>& charObj,
                                                    bool isFlip, int sortOrder);
    Handle<HObjectEffect> BattleEffect_CreateEffectReUse(const std::string& effName, const Handle<SceneObject>& charObj,
                                                         bool isFlip, LabelCallback action, Callback<> endAction,
                                                         int sortOrder);
    void UnloadBattleEffect();
    void SetExpInfo(int charIdx, const std::string& textExp, int getExp, int nowExp, int nextExp, Vec2 pos);
    void SetLvUpInfo(int charIdx, int type, Vec2 pos, float waitTime, const std::string& skillName = {});
    void SetExpUp(int index, bool side, const std::string& text, int getExp);
    void SetLevelUp(int index, bool side, int type, float waitTime, const std::string& skillName = {});

    // Commands
    Routine _BattleAttack();
    Routine _BattleYell();
    Routine SetExploreQueue_UseSpecialSkill(int otomoNo);
    Routine SetExploreQueue_UseFormChange(int otomoNo);
    Routine SetExploreQueue_UseFormChangeReturn(int otomoNo);
    void SetExploreQueue_BattleStart(std::string text);
    void SetExploreQueue_BattleAction();
    void SayHeldCompanions();
    bool UpdateBattle(bool flag);
    std::vector<Ref<Parts::Battle::ResultUnitAction>>& BattleActionList() { return _battleActionList; }
    void BtlActList_Clear();
    void BtlActList_Create();
    Ref<Parts::Battle::ResultUnitAction> BtlActList_GetNowAction() const;
    Ref<Parts::Battle::ResultUnitAction> BtlActList_GetNowAction(int index) const;
    Ref<Parts::Battle::ResultUnitAction> BtlActList_GetNowActionAndGoNext();
    bool IsBattleActionLoadNow() const { return isBattleActionLoadNow; }
    int GetBattleState() const;
    bool CheckFirstAttack() const;
    bool CheckSpuriseAttack() const;
    void FlipEnemyParty();

    // Records to motion and text
    float SetDamageTextAndMotion(const Ref<Parts::Battle::ResultUnitAction>& record, bool flag = false);
    bool CallDamegeAction(const std::vector<std::string>& labels);
    void ClearDamegeAction();
    // The pop-up of a unit's texts at a point of the world; null without its template.
    Handle<SceneObject> StartDisplayText(const Handle<SceneObject>& parent, float x, float y,
                                         const std::vector<PartsBattleText::TextInfo>& textList);
    PartsBattleText::TextInfo GetDamageTextNum(int num, int textType, const std::string& format);
    PartsBattleText::TextInfo GetDamageEffectText_Contdition(int result, int type);
    PartsBattleText::TextInfo GetDamageEffectText_Parameter(int result, int type);
    PartsBattleText::TextInfo GetDamageEffectText_Recover(int result, int type);
    int GetCharIdxFromId(int id, bool& side) const;
    int GetOtomoIndexFromId(int id) const;
    int GetEnemyIndexFromId(int id) const;
    Handle<PartsBattleItem> GetChar(int index, bool side) const;
    Handle<SceneObject> GetBattleUICanvas() const;
    void UpdateBuffIconAll();
    void UpdateSpIconAll();
    Routine DeadMotionWait();

    // ---- Item use (ExploreEventManagerItemUse.cpp)
    Routine ExploreFuncUseEscapeItem(bool isBattle);
    Routine ExploreFuncUseBattleEndItem();
    Routine ExploreFuncItemUseOtomo();
    Routine ExploreFuncItemUseNG();
    void SetExploreFuncItemUse(int menuNo, Ref<UserFarmItem> item);
    bool IsItemUseMode() const;
    bool IsItemUseBattleMode() const;
    Routine CallUseItemEnd();
    // The command set that the item use came from.
    int GetItemUseModeNo() const;
    void ClearItemUseMode(bool isOpenMenu);
    void ItemUseToOtomo(int targetId);
    void ItemUseToEnemy(int targetId);
    void StartItemUseMode(int menuNo, Ref<UserFarmItem> item, ExploreItemUseTargetType targetType);
    void SetItemUseMode(bool flag);
    Ref<UserFarmItem> GetItemUseId() const;
    static ExploreItemUseTargetType GetItemUseTargetType(const Ref<UserFarmItem>& item);
    // An item is in use, and its target kind is this one.
    bool CheckItemUseTargetType(ExploreItemUseTargetType targetType) const;
    bool IsItemUseBattleBefore() const;
    void StartExploreFuncItemUse(int menuNo, Ref<UserFarmItem> item);
    Routine ConnectUseItem(Ref<UserFarmItem> item, int targetId, Explorefunc step, bool isBattle);
    // The warehouse copy of that item among those the voyage carries, or the item's own id.
    int GetUseItemAssetId(const Ref<UserFarmItem>& item);
    // The item's use type while exploring; 0 for none.
    static int GetItemUseType(const Ref<UserFarmItem>& item);
    void CB_ItemUseAttack(const std::string& label);
    void CB_BattleEndItem(const std::string& label);
    void CB_BattleEndItemEnd();
    void CB_ItemUseErrEnd();
    // The step waits for an effect of the item; its end label releases it.
    void StartAnimWait() { _isItemAnimWait = true; }
    void EndAnimWait() { _isItemAnimWait = false; }
    bool IsAnimWait() const { return _isItemAnimWait; }

    // ---- Raids (explore/raid/ExploreEventManagerRaid*.cpp): the raid steps, and the playback of the turns that
    // the server fought
    struct RaidDmgObject;
    struct RaidHpBarObject;
    struct RaidInfoData;

    // Made on first use, for the scene's life.
    const Ref<RaidInfoData>& RaidInfo();
    const Ref<RaidHpBarObject>& RaidHpBar_Otomo();
    const Ref<RaidHpBarObject>& RaidHpBar_Boss();
    const Ref<Parts::ActionRaid>& MrlActionRaid();
    Handle<ExploreRaidMenu> RaidMenuMgr();

    // The queue builders (raid steps)
    void SetExploreQueue_RaidEnd(bool isWin);
    void SetExploreQueue_RaidRetry();
    void SetExploreQueue_RaidStart_fromList();
    void SetExploreQueue_RaidAction();
    void CheckExploreData_Raid(const Ref<MoveData>& moveData);
    std::optional<Routine> SetFunc_Raid(const ExploreData& data);
    // The power buttons, with the index of the power; the later button.
    void RaidFunc_SetRaidStart(int useBp);
    Routine RaidConnectFunc_BattleAfter();
    // After a touch during a turn: the rest of the turns give way to the skip and the result.
    bool CheckRaidSkip();
    // Queues the clear steps that the raid kept, and says whether there were any.
    bool CheckClear_RaidBattleAfter();
    // For the dialogs.
    bool CheckRaidBattleAgain(Callback<> actionOk, Callback<> actionNg, Callback<> actionClose);
    RestartState CheckRematchPartyState();
    bool CheckLimitAccessory();
    Routine CrateSendBattleCallHelpDlg(Parts::ActionRaid::CallType callType);
    Routine RaidConnectFunc_GetRaidDataResult();
    void EndFunc_VictoryModalClose();
    void EndFunc_HelpCallErrAfter();
    void CallErrExploreNext();
    std::vector<Ref<UserBattleOtomo>> GetOtomoList_fromList();

    // The raid record (raid playback)
    Ref<UserRaidboss> RaidFunc_GetRaidBossInfo();
    Ref<Parts::RaidSub::BattleEnterResultEnter> GetRaiInfo_RaidDataEnter();
    Ref<Parts::RaidSub::BattleResultResult> GetRaiInfo_RaidDataResult();
    Ref<Parts::RaidSub::BattleCallHelpResult> GetRaiInfo_RaidCallHelp();
    Ref<Parts::RaidSub::BattleEnterResultEnter::Turn> GetRaiInfo_RaidTurn();
    void InitDamegeObject();
    void CreateDamegeObject(const Ref<RaidDmgObject>& object);
    void SetRaidDamege(int turn);
    void CreatRaidHpFunc(const std::string& otomoHpBar, const std::string& bossHpBar,
                         const Handle<SceneObject>& parent);
    void InitRaidHpFunc();
    void InitRaidHp_Otomo(float val);
    void InitRaidHp_Boss(float val, float max);
    void SetRaidHp_Otomo(float val, float max);
    void SetRaidHp_Boss(float val, float max);
    void UpdateRaidHp();
    void RaidFunc_OpenTresure();
    bool RaidFunc_CheckBossEscape();
    // Asks for the draw order again once the revived are back.
    void UpdateOrderRaidAfer();
    static std::vector<int> CreateRandomList();
    Vec2 GetRaidAttack_ReturnPos(int charNo, int idx);
    // "boss_damage_1" to "_7", each taken once a turn.
    static std::string RaidBattle_GetTargetName(int idx, OrderedMap<int, int>& map);
    static const std::array<float, 9> RaidReturnX;
    static const std::array<float, 9> RaidReturnY;

    Handle<PartsRaidBoss> RaidBossItem;

    // ---- State shared by the parts
    Ref<SceneDataFunc> SceneFunc;
    Ref<UseItemData> UseItem;
    std::vector<Handle<PartsBattlePartner>> partyOtomo;
    std::vector<Handle<PartsBattleEnemy>> partyEnemy;
    Handle<PartsBattleAvatar> _myAvatar;
    bool charTouch() const { return _charTouch; }

private:
    // A form change asked by a companion's button: true, with the menu closed, when it is taken now.
    bool _TakeFormChangeTap(int no);
    void PreStart() override;
    void OnFrame() override;

    void PlayExploreFunc();
    // The routine for a step; none for steps that are plain calls or have no routine.
    std::optional<Routine> SetFunc_Explore(const ExploreData& data);
    std::optional<Routine> SetFunc_Battle(const ExploreData& data);
    Routine ExploreRetire(float waitTime);
    Routine ExploreReturnFarm(bool isTryRestart);
    Routine ExploreLoseEnd();
    // What a give-up after a lost battle leaves at sea and brings home, said before the way home.
    std::string _GiveUpSummary();
    void _GiveUpSummaryClosed() { _isGiveUpSummaryOpen = false; }
    Routine _NextAreaAuto();
    // A click at Go!'s place while the next area's name comes in, before Go! has risen: where, when, and the presses
    // counted with it, so that a later press is the player's own.
    struct KeptGoTap {
        Vec2 at;
        double time = 0;
        std::int64_t downs = 0;
    };
    Routine _CarryOutKeptGoTap(KeptGoTap tap);
    Routine RestartItems_CreateParty();
    void _ErrReturnFarmCommon();
    void _PlaySE(int seNo, float delay, float volume = 1);

    Handle<ExploreManager> _exploreMgr;
    Handle<ExploreBg> _exploreBg;
    Handle<ExploreMenu> _exploreMenu;
    bool _isStarted = false;
    // A move request is in flight.
    bool _isLoadNow = false;
    // Set by the give-up after a lost battle, whose retire then says what came of the voyage.
    bool _isGiveUpAfterLoss = false;
    bool _isGiveUpSummaryOpen = false;
    // The area-change animation has not reached its loop point yet.
    bool _isSceneWait = false;
    bool _isKeepingGoTap = false;
    std::optional<KeptGoTap> _keptGoTap;
    int _startEventNo = 0;
    Ref<Parts::ActionExplore> _actionExplore;
    bool _modalOn = false;
    // The island's three treasures were already told complete, or were when the voyage began.
    bool _isTreasureSetTold = false;
    bool _wasTreasureSetComplete = false;
    bool _wasSetCompleteAtStart = false;
    bool _charTouch = false;
    mutable Ref<BattleInfoData> _battleInfo;
    Ref<ExploreGetItems> _getItemManager;
    std::deque<Ref<DataTypeValue>> _tresureList;
    Ref<ExploreItems> _exploreItemsSystem;
    Ref<Job> _runSE;

    // ---- Battle playback state
    Ref<BattleProgress> _usrBattle;
    std::vector<Ref<Parts::Battle::ResultUnitAction>> _battleActionList;
    int _actionListIdx = 0;
    bool isBattleActionLoadNow = false;
    bool _isItemAnimWait = false;

    // ---- Roster and playback helpers (ExploreEventManagerRoster.cpp, ExploreEventManagerBattle*.cpp)
    struct SortData {
        int charNo = 0;
        float posY = 0;
    };
    Handle<SceneObject> CreateBattleUICanvas();
    void _UpdateDisplayOrder(bool isRaidPos);
    void DestroyChar(const Handle<SceneObject>& obj);
    void LoadSpecialEffect(const Ref<Parts::Battle::ResultUnitAction>& record, int index, bool side);
    Routine BattleConnect_GetBattleData(bool isEscape);
    void InitBattleData();
    Routine BattleConnect_CommandAttack();
    Routine BattleConnect_CommandYell();
    Routine BattleConnect_CommandCapture(int assetId);
    Routine ConnectCapture(Ref<UserFarmItem> item);
    Routine BattleConnect_UseSpecialSkill(int objectId);
    Routine BattleConnect_UseFormChange(int objectId);
    Routine BattleConnect_UseFormChangeReturn(int objectId);
    Routine ActionBattleASyncExecute();
    Routine ExpMenuTapStart();
    void SetDamegeAction(const Ref<Parts::Battle::ResultUnitAction>& record, int index, bool side);
    void SetDamageCall(int index, bool side, Callback<bool(std::vector<std::string>)> handler);
    void SetPramIcon(int index, bool side, int result, int type);
    void SetDebuffIcon(int index, bool side, int type);
    void SetBuffIcon(int index, bool side, int type);
    void SetBattleText(int index, bool side, const std::vector<PartsBattleText::TextInfo>& textList, bool isStart);
    void SetDamage(int index, bool side, int damage, int nowVit, int reviveVit);
    void DamageAnimetion(int index, bool side);
    void RecoverAnimetion(int index, bool side);
    void ReviveAnimetion(int index, bool side, int damage);
    bool CheckRevive(int index, bool side) const;
    int GetIndexAcActionData(const Ref<Parts::Battle::ResultUnitAction>& record, bool& side) const;
    bool GetAttackData(const Ref<Parts::Battle::ResultUnitAction>& record, bool& side, int& attacker,
                       std::vector<int>& targets) const;
    int IsAotoRevive(int objectId, const Ref<Parts::Battle::ResultUnitAction>& record) const;
    float SetSkillNameObject(int index, bool side, const std::vector<std::string>& names);
    float ActionAttackNormal(int attacker, int target, bool side);
    float ActionAttackInDirect(int attacker, int target, bool side);
    void ActionAttackEnd(int attacker, int target, bool side);
    Vec2 GetMarkerPos(const std::string& markerName, int index, bool side) const;
    float ActionSpecialBefore(int attacker, int target, bool side);
    Routine ActionSpecial_LoadWait(int attacker, bool side);
    void ActionSpecial_WithAnimWait(const Ref<Parts::Battle::ResultUnitAction>& record, int attacker, bool side);
    bool CheckAnimNow(int attacker, bool side) const;
    Routine ActionSpecial(Ref<Parts::Battle::ResultUnitAction> record, int attacker, int target, bool side);
    Routine ActionFormChanges(Ref<Parts::Battle::ResultUnitAction> record);
    Routine ActionCaptureSequence(Ref<Parts::Battle::ResultUnitAction> record);
    Handle<HObjectEffect> ActionCapture(int enemyIndex);
    void CB_Capture(const std::string& label);
    void CB_CaptureClear();
    float ActionCapture_Success(int enemyIndex);
    float ActionCapture_Miss(int enemyIndex);
    float ActionCapture_Escape(int enemyIndex);
    float ActionYell();
    float YellParty();
    Routine BattleEffect_Play(Handle<HObjectEffect> effect, Handle<SceneObject> obj, bool isFlip, LabelCallback action,
                              Callback<> endAction, float size);
    Routine BattleEffect_PlayAt(Handle<HObjectEffect> effect, Vec2 pos, bool isFlip, LabelCallback action,
                                Callback<> endAction);
    Routine BattleEffect_PlayAndTracker(Handle<HObjectEffect> effect, std::string markerName, int index, bool side,
                                        bool isFlip, LabelCallback action, Callback<> endAction);
    Routine BattleEffect_Tracker(Handle<HObjectEffect> effect, std::string markerName, int index, bool side);
    Handle<HObjectEffect> _CreateBattleEffect(const std::string& effName, int sortOrder);
    Routine _DisplayExp(Handle<SceneObject> copy, float getExp, float nowExp, float nextExp);
    Routine _DisplayLvUp(Handle<SceneObject> copy, float waitTime);
    Routine _DisplayText(Handle<SceneObject> copy);

    std::vector<SortData> _sortData;
    std::vector<Ref<Template>> _btlParts;
    OrderedMap<std::string, Handle<HObjectEffect>> _battleEffList;
    std::vector<std::string> _useAsset;

    // ---- Raid steps and playback
    Routine RaidFunc_Encount(std::string message);
    void RaidFunc_BtnWait();
    Routine RaidFunc_BattleStart(int useBp);
    Routine RaidFunc_BattleAction();
    Routine RaidFunc_BattleSkip();
    Routine RaidFunc_BattleResult();
    Routine _WaitTouchSkipNoted(float seconds);
    Routine RaidFunc_BattleAfter();
    Routine RaidFunc_BattleEnd();
    Routine RaidFunc_RaidRetry();
    Routine RaidFunc_RaidBattleInit_fromRaidList();
    Routine RaidFunc_GetTresure();
    Routine RaidFunc_CreateRaidMenu();
    Routine RaidFunc_WaitRaidMenuReady();
    Routine RaidConectFunc_GetRaidDataEnter(int useBpIdx);
    Routine RaidConnectFunc_ErrExploreNext();
    Routine WaitRaidBattle_TouchSkip(float timeOut);
    void EndRaidBattle();
    void ClearRaidData();
    void CallExploreReturnFarm_FromList();
    // The raid turns' motions
    Routine DspRaidDamege(int turn);
    void ActionRaid_RaidStart();
    void ActionRaid_SetAttackMotion();
    void ActionRaid_AttackJump();
    void ActionRaid_AttackJumpReturn(bool isSkip);
    void ActionRaid_Skip();
    void ActionRaid_PlaySkipEffect();
    void ActionRaid_DeleteBattleEffect();
    void ActionRaid_CheckTurnAlive();
    void ActionRaid_SetLastTurnAlive();
    void RaidData_RaidStatusClear();
    Routine ActionRaid_ReviveOtomo();
    Routine RaidFunc_ReviveParty();
    void RaidBattle_PlayAttackEffect();
    Routine CreateRaidBoss(Ref<UserRaidboss> raidBoss);
    void DeleteRaidBoss();
    void _RaidErr(const Ref<Parts::MirrelOperation>& operation, Callback<> next);
    // The event line's word that an unbeaten boss waits on the farm's raid list.
    void SayBossWaits(const std::string& name);

    Ref<RaidInfoData> _raidInfo;
    Ref<RaidHpBarObject> _raidHpOtomo;
    Ref<RaidHpBarObject> _raidHpBoss;
    Ref<Parts::ActionRaid> _actionRaid;
    Handle<ExploreRaidMenu> _raidMenu;
    // The one screen-wide tap of the battle units.
    Handle<TapGesture> _unitTap;
    void _OnUnitTapped();
};

}  // namespace MrlApp::Scenes::Explore
