/*
 * Declares the on-screen body of one battle unit and the two records behind its menu icon: the
 * values to show, and the scene objects that show them. Blows and heals write the values through
 * SetDamage; IsIconUpdate then stays true while the sliding gauge lags or a refresh is owed, and
 * UpdateIcon works that off call by call. CreateIconData fills the second record, and the gauge
 * and mark methods return early without it. Tints and fades run as routines over several frames
 * and share one slot, so a new one replaces the one still running.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/scene/PartsBattleText.h"
#include "explore/view/IBattleItem.h"
#include "ui/bases/ToExploreUI.h"

namespace Platform {
class Animator;
class Slider;
class TapGesture;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectEffect;
class HObjectItem;
class SpineObject;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;
class UIFormChange;

// The body of one battle unit on screen: the avatar, a companion, an enemy or the raid boss. The director drives it
// record by record; the kinds add their positions and poses. Until its drawing has loaded, the guarded operations
// do nothing.
//
// Split by concern: moves and poses (PartsBattleItem.cpp), the menu icon and its gauges (PartsBattleItemStatus.cpp),
// texts, tints and effects (PartsBattleItemEffects.cpp).
class PartsBattleItem : public ToExploreUI {
public:
    // ---- Display state, written by the playback and read by the menu bar
    struct DeadAction {
        // Plain ints rather than an enum class, so they go straight into the int field deadAction.
        // SetDead itself moves only from Non to Start; the later stages come in through
        // SetDeadAction or InitDeadAction.
        static constexpr int Non = 0, Start = 1, Escape = 2, Out = 3;
    };
    // A full gauge takes Off to On. SetCharIconSpAnim then moves to WaitOn if another full gauge
    // is left over, or to WaitOff if not, and UpdateSpGauge ends either wait once the charge
    // differs from SpGaugeCnt.
    struct SpAnimeState {
        static constexpr int Off = 0, On = 1, WaitOff = 2, WaitOn = 3;
    };

    // Holds the figures the unit has reached beside the one the gauge still shows, so a blow can
    // be booked at once and drawn over the following frames.
    class MenuState : public Object {
    public:
        // A count of owed refreshes, not a flag: SetIconModify adds one and each UpdateIcon pays
        // one off, so two requests keep the icon updating for two calls.
        short _updateIconFlg = 0;
        // Signed: above zero is a blow, below zero a heal. SetAutoReviveData, for instance, books
        // a revival with 120 HP as -120.
        int damage = 0;
        int maxVit = 0;
        int nowVit = 0;
        int finalVit = 0;
        // The HP the slider shows at this moment. SetDamage leaves it alone and UpdateHpGauge
        // moves it towards nowVit; InitDisplayHp makes the two equal, which skips the slide.
        float gaugeVit = 0;
        // Last charge handed to the special gauges; -1 lies below any real charge and marks that
        // none has been shown since InitDisplayHp.
        int sp = -1;
        bool isDead = false;
        int deadAction = DeadAction::Non;
        bool isRevive = false;
        int reviveVit = 0;

        // Takes effect on the first call only. A second call returns early, so a fall that has
        // already reached Escape or Out is not sent back to Start.
        void SetDead() {
            if (isDead) return;
            isDead = true;
            if (deadAction == DeadAction::Non) deadAction = DeadAction::Start;
        }
        // Marks the unit as fallen and sets the stage together, whatever came before.
        // SetDeadAction, by contrast, refuses a unit that is still standing.
        void InitDeadAction(int actionNo) {
            deadAction = actionNo;
            isDead = true;
        }
        // Returns whether the stage was taken: false means the unit is not fallen and nothing
        // changed.
        bool SetDeadAction(int actionNo) {
            if (isDead) deadAction = actionNo;
            return isDead;
        }
        void ClearDead() {
            isDead = false;
            deadAction = DeadAction::Non;
        }
        bool CheckDead() const { return isDead; }
        int CheckDeadAction() const { return deadAction; }
        bool CheckOutNow() const { return deadAction == DeadAction::Out; }
        void SetIconModify() { ++_updateIconFlg; }
        // Stops at zero because UpdateIcon also runs when the gauge is merely sliding and no
        // request is outstanding; a negative count would swallow later requests.
        void ClearIconModfy() {
            if (_updateIconFlg > 0) --_updateIconFlg;
        }
        // The exact float comparison can settle only because UpdateHpGauge assigns nowVit itself
        // on its last step. Were the gauge left merely close to it, this would stay true for good.
        bool IsIconAndHpUpdate() const { return _updateIconFlg >= 1 || gaugeVit != static_cast<float>(nowVit); }
        void InitDisplayHp(const Ref<UserBattleOtomo>& charData);
        void SetDamage(int damage, int nowHp, int reviveVit);
        void SetReviveVit(int vit) { reviveVit = vit; }
    };

    // The unit's icon in the menu bar.
    struct CharIconObject : Object {
        // Root of the icon: CreateIconData looks up the objects below by name under it, and makes
        // no icon when the root itself is not found.
        Handle<SceneObject> obj_Icon;
        Handle<SceneObject> obj_max_hp;
        Handle<Slider> slider_hp;
        Handle<SceneObject> obj_spTop;
        // obj_sp, slider_sp and anim_sp run in parallel, one entry for each name in PartsSpGauge.
        // A part that is not found is stored as null instead of being left out, since
        // UpdateSpGauge uses one index for both sliders and animators.
        std::vector<Handle<SceneObject>> obj_sp;
        std::vector<Handle<Slider>> slider_sp;
        std::vector<Handle<Animator>> anim_sp;
        Handle<Animator> anim_spMark;
        int isSpMarkOn = SpAnimeState::Off;
        // The charge at the moment SetCharIconSpAnim ran. It has meaning only in the two waiting
        // states and goes back to 0 when the wait ends.
        int SpGaugeCnt = 0;
        Handle<SceneObject> objFrame;
        Handle<SceneObject> fukidasi;
        // The ready star, and where it stands while no bubble shows: a bubble lifts it clear of its end.
        Handle<SceneObject> spMark;
        Vec3 spMarkAt{};
        // Entries 0 to 2 are the raised marks for attack, guard and speed, 3 to 5 the lowered ones
        // in the same order, so a lowered mark sits three after its raised twin.
        std::vector<Handle<SceneObject>> obj_parm;
        std::vector<Handle<SceneObject>> obj_buf;
        std::vector<Handle<SceneObject>> obj_bufTop;
        // Indexed by condition number minus one: condition 3 lights entry 2.
        std::vector<Handle<SceneObject>> obj_badst;
        Handle<SceneObject> obj_badstTop;
        Ref<UIFormChange> formChangeBtn;

        void SetCharIcon(bool isOn) const {
            if (obj_Icon) obj_Icon->SetActive(isOn);
        }
    };

    static constexpr auto SpAnimTriggerOn = "special_on";
    static constexpr auto SpAnimTriggerOff = "special_off";
    static constexpr auto SpAnimTriggerAgain = "special_again";
    static constexpr auto SpAnimSetOff = "special_unit_icon_newtral";
    static constexpr auto PartsHpGauge = "hp_gauge";
    static constexpr auto PartsSpGaugeTop = "sp_gauge";
    // Filled in this order: the first gauge takes the charge up to one full measure, the second
    // what lies beyond it, and so on.
    static constexpr std::array<const char*, 3> PartsSpGauge{"sp_gauge1", "sp_gauge2", "sp_gauge3"};
    static constexpr auto PartsOtomoImg = "IMG_unit";
    static constexpr auto PartsMaxHp = "Image";
    static constexpr auto PartsSpBar = "IMG_bar";
    static constexpr auto PartsOtomoIconBg = "unit_frame";
    // The order is relied on by index in UpdateStatusIcon and UpdateParamIcon_fromAttackData;
    // moving a name means changing both.
    static constexpr std::array<const char*, 6> PartsPramIcon{"IMG_attack_up",   "IMG_guard_up",   "IMG_speed_up",
                                                              "IMG_attack_down", "IMG_guard_down", "IMG_speed_down"};
    // The place in this list is the buff's number minus BuffFirst, so 102 picks the third name.
    static constexpr std::array<const char*, 4> PartsBuffIcon{"IMG_state_01_1", "IMG_state_02_1", "IMG_state_03_1",
                                                              "IMG_state_01_2"};
    // Pairs with PartsBuffIcon by index. The first and last names are the same object, which is
    // why CheckBuffIcon shows it when either of those two buffs runs.
    static constexpr std::array<const char*, 4> PartsBuffIconTop{"state_01", "state_02", "state_03", "state_01"};
    static constexpr auto PartsBadStatusTop = "state_04";
    // Must keep its eight places, because the condition number minus one is used directly as the
    // index.
    static constexpr std::array<const char*, 8> PartsStatusIcon{
        "IMG_state_04_1", "IMG_state_04_4", "IMG_state_04_2", "IMG_state_04_3", "IMG_state_04_5", "IMG_state_04_6", "",
        "IMG_state_04_7"};
    static constexpr auto PartsStatusBG = "state", PartsSpMark = "SpMark";
    static constexpr float SpMarkLift = 34;
    static constexpr auto PartsSkillName = "skillnameBalloon";
    static constexpr auto TextSkillName = "TX_skillname";

    // Markers of the figures.
    static constexpr auto MARKER_HP = "st_hp";
    static constexpr auto MARKER_TARGET = "otomo_target";
    static constexpr auto MARKER_EFFECT = "otomo_effect";
    static constexpr int SORTODER_CHAREFFECT = 20;
    static constexpr int SORTODER_SPECIAL = 19;
    static constexpr auto SPINE_DEF_ANIMNAME = "anime01";
    static constexpr float MoveNone = -9999;

    // ---- Set-up and state

    void Setup(Handle<HObjectItem> hObject, Handle<ExploreEventManager> expEvMgr, int charNo, int charType, float size,
               bool touchFlg);
    virtual bool IsReady();
    // Asks about the object, not the unit's health: a fallen unit still counts as valid here.
    // CheckNoActive is the test that includes the fallen state.
    virtual bool IsValid() const { return _isSetup && !_isDelete && !_NoActive; }
    void _Ready() { _isSetup = _isReady = true; }
    Handle<ExploreEventManager> ExEventMgr() const { return _expEvMgr; }
    int CharNo() const { return _charNo; }
    // A plain flag, as is the action wait below: one EndAnimWait ends the wait however many times
    // it was started.
    void StartAnimWait() { _animWait = true; }
    void EndAnimWait() { _animWait = false; }
    bool CheckAnimWait() const { return _animWait; }
    void StartActionWait() { _actionWait = true; }
    void EndActionWait() { _actionWait = false; }
    bool CheckActionWait() const { return _actionWait; }
    void SetNoActive(bool flag) { _NoActive = flag; }
    bool CheckNoActive_NowWait() const { return _NoActive; }
    // True for a fallen unit as well as a switched-off one, while CheckConditionActive looks at
    // the fall alone. Neither is const, since DisplayState may have to create the state first.
    bool CheckNoActive() { return DisplayState()->CheckDead() || _NoActive; }
    bool CheckConditionActive() { return !DisplayState()->CheckDead(); }
    Handle<SceneObject> CharObject() const;
    Handle<HObjectItem> GetData_hObject() const { return _hObject; }
    Handle<SpineObject> GetSpineObject() const;
    // With this null default, UpdateIcon, UpdateStatusIcon and SetCharIconSpAnim have no unit to
    // read and change nothing on the icon. A kind with battle data must override it.
    virtual Ref<UserBattleOtomo> GetUsrBtOtomo() { return nullptr; }
    virtual void SetSkillEffect() {}

    // The unit as the explore manager's time-scale list holds it.
    Ref<IBattleItem> AsBattleItem();
    void SetTimeScale(float timeScale);

    // ---- Positions and display

    void SetPos(float posX, float posY);
    Vec2 GetPos() const;
    virtual Vec2 GetNowPosition() const;
    Vec2 GetCharPosition() const;
    Vec2 GetTextDisplayPos(const std::string& name) const;
    Vec2 GetCharPos_PlusMarker(const std::string& name) const;
    void SetScale(float size);
    void SetShow();
    void SetHide();
    void SetHideNonCheck();
    bool IsFlip() const { return _flip; }
    void SetFlip(bool isFlip, bool isUpdatePos = false);
    virtual void SetSortingOrder(int order);
    void SetSortOrder(int order);
    void SetBaseSortOrder() { SetSortOrder(sortOrder); }
    virtual void ReflectDisplayRange(Vec2 min, Vec2 max);

    // ---- Movement; times in seconds at normal speed

    void MoveToX(float xpos, float time);
    void MoveToX(float xpos, float time, Callback<> endAction);
    void MoveToY(float ypos, float time);
    void MoveAnimeTimer(float timer, float xpos);
    void MoveAnimeTimer(float timer, float xpos, Callback<> endAction);
    void MoveAnimeAndEndAction(float xpos, float timer, Callback<> endAction);
    void MoveToXAnime(float xpos);
    void StopMove();
    void MoveStop();
    void Jump(float xpos, float ypos, bool rtnPos, float time, float wait, int jumpVal);
    void Jump(float xpos, float ypos, bool rtnPos, float time, float wait, int jumpVal, Callback<> endAction);
    Routine JumpAndAction(float xpos, float ypos, bool rtnPos, float time, float wait, int jumpVal,
                          Callback<> endAction);
    void TweenMoveCurve(const Handle<SceneObject>& obj, float time, std::vector<Vec3> pathList,
                        const std::string& easeType, float delayTime);
    void RaidAttack(bool isBoss);
    void RaidAttackReturn(bool rtnPos, Vec2 modoriPos, bool isBoss);
    static float GetMoveValue(float toPos, float nowPos) { return std::abs(toPos - nowPos); }

    // ---- Animation

    bool StartAnimation(const std::string& playLabel, Callback<> action = {}, int stopTime = 0);
    void StartAnimationLoop(const std::string& playLabel);
    void StopAnimation();
    void SetApealAnimation(const std::string& motionName, Callback<> endAction);
    std::string defWalkLabel(int type) const { return type == 0 ? "walk2" : "walk3"; }
    std::string defWaitLabel(int type) const { return type == 0 ? "standby2" : "standby5"; }
    void _StartRunAnimation() { StartAnimationLoop("walk2"); }
    int CheckVitState();

    // ---- Taps

    void AddTapFunc(const Handle<SceneObject>& obj, bool tapflg);
    // Replaces the action set before; it does not add a second one. An empty callback turns taps
    // into nothing, because _OnTapped calls it only if set.
    void SetTapAction(Callback<> addAction) { _tapAction = std::move(addAction); }
    // A tap on the figure, from the director, which picks the figure under the finger.
    void Tap();

    // ---- Status display (PartsBattleItemStatus.cpp)

    const Ref<MenuState>& DisplayState();
    // Called without a unit it falls back to GetUsrBtOtomo, and does nothing when that is null
    // too.
    void InitDisplayHp(const Ref<UserBattleOtomo>& charData = {});
    void SetDamage(int damage, int nowHp, int reviveVit) { DisplayState()->SetDamage(damage, nowHp, reviveVit); }
    void SetUpdateIcon(const Ref<UserBattleOtomo>& charData);
    void SetAutoReviveData(const Ref<UserBattleOtomo>& charData);
    Ref<CharIconObject> CreateIconData(const Ref<UserBattleOtomo>& charData, int no, int memberMax, bool isOtomo,
                                       const std::string& iconName);
    void InitCharIcon(const Ref<UserBattleOtomo>& charData, const Ref<CharIconObject>& charIcon, int charNo,
                      bool isOtomo);
    void UpdateThumbnail(const Ref<UserBattleOtomo>& otomo);
    void AddClick(int touchNo);
    void RemoveClick();
    void DestoryCharIcon();
    bool IsIconUpdate() { return DisplayState()->IsIconAndHpUpdate(); }
    void UpdateIcon();
    bool UpdateHpGauge(const Ref<UserBattleOtomo>& charData);
    void UpdateSpGauge(const Ref<UserBattleOtomo>& charData);
    void SetCharIconSpAnim();
    void UpdateFormChangeButton();
    void SetStatusIcon(int statusNo, bool flg, const std::vector<Handle<SceneObject>>& iconList);
    void ShowStatusBubble(bool on);
    void PlaceSpMark();
    void UpdateStatusIcon();
    void CheckBuffIcon();
    void UpdateParamIcon_fromAttackData(int upDown, int type);
    void UpdateBuffIcon_fromAttackData(int type);
    void UpdateDebuffIcon_fromAttackData(int type);

    // ---- Texts, tints and effects (PartsBattleItemEffects.cpp)

    std::vector<PartsBattleText::TextInfo>& TextInfoList() { return _textList; }
    void SetTextInfoList(const std::vector<PartsBattleText::TextInfo>& textList);
    void SetBattleText(const std::vector<PartsBattleText::TextInfo>& textList) { SetTextInfoList(textList); }
    void StartBattleText(float startTime = 0, int actionPtn = 0, int animeframe = 0);
    void EndBattleText();
    Routine BattleText_Tracker(Handle<SceneObject> textObj);
    void SetExpUp(int charIdx, const std::string& expText, int getExp, int nowExp, int nextExp);
    void SetLevelUp(int charIdx, int type, float waitTime, const std::string& skillName = {});
    void AddPrts_SkillNameObject(int type, float endTime, const std::vector<std::string>& skillName, bool isFlip);
    Routine _SkillNameObjectAnimation(Handle<SceneObject> obj, float endTime, float delayTime, float mScale);
    // Keeps red full and lowers green and blue, which reddens the figure. The time counts frames,
    // not seconds.
    void SetDamageColor(int time) { ChangeColor(Color(1, 0.6f, 0.6f, 1), time); }
    void ChangeColor(Color color, int time);
    Routine SetObjectColor(Color color, int time);
    void CharFadeOut(bool IsOut, int time);
    Routine ObjectFadeOut(bool IsOut, int time);
    // Forgets the waiting effects without destroying them; the list holds handles only.
    void InitSpineEffect() { _spineEffect.clear(); }
    // Adds at the back while GetSpineEffect reads the front, so effects play in the order they
    // were prepared.
    void SetSpineEffect(const Handle<HObjectEffect>& effect) { _spineEffect.push_back(effect); }
    Handle<HObjectEffect> GetSpineEffect() const;
    bool SetBattleEffect(const std::string& effName, const Handle<SceneObject>& parentObj);
    Routine BattleEffect_Play(Handle<SpineObject> target, std::string markerName, bool isFlip);
    void BattleEffect_Delete();
    void LoadSpecialSkill(const std::string& effName, const Handle<SceneObject>& baseObj);
    Routine CheckSpecialReady();
    Routine CheckLabel_AndAction(Callback<bool(std::vector<std::string>)> action);
    void SetDamegeLabelStart(Callback<bool(std::vector<std::string>)> action);

    int sortOrder = 3;
    float charSize = 1;
    // Null stands for a special without an effect. After CheckSpecialReady has finished, the
    // handle is either null or ready to play.
    Handle<HObjectEffect> specialEffect;
    // Null until CreateIconData succeeds and again after DestoryCharIcon, so every use has to
    // check it.
    Ref<CharIconObject> MenuIcon;

protected:
    // Seconds at the scene's time scale.
    static float _Converted(float seconds);
    void OnFrame() override;
    void OnDestroy() override;
    void _AnimationComplete();
    void _OnTapped() { _tapAction.CallIfSet(); }
    void _DelTapFunc();
    // The drawing, when it still exists.
    HObjectItem* Drawing() const;
    Routine _MoveAndAction(float xpos, float time, Callback<> endAction);
    // Stops the running tint or fade and starts another.
    void _StartFade(Routine routine);

    Handle<ExploreEventManager> _expEvMgr;
    Handle<HObjectItem> _hObject;
    int _charNo = 0;
    int _charType = 0;
    bool _isSetup = false;
    bool _isReady = true;
    bool _isDelete = false;
    bool _isShow = false;
    bool _flip = false;
    Callback<> _animAction;
    Ref<Job> _animDisposer;
    bool _moveAction = false;
    float _movePosX = MoveNone;
    float _moveTimer = 0;
    Ref<Job> _actionCall;
    // The one slot shared by tints and fades. Each routine empties it when it runs to its end, and
    // _StartFade stops whatever is still in it.
    Ref<Job> _actionFade;
    Callback<> _tapAction;
    bool _tapAdd = false;
    bool _NoActive = false;
    bool _animWait = false;
    bool _actionWait = false;
    // Created on first use; reach it through DisplayState, as the bare field may still be null.
    Ref<MenuState> _menuState;
    std::vector<PartsBattleText::TextInfo> _textList;
    // The pop-up of the unit's last blow, while it shows.
    Handle<SceneObject> _shownText;
    std::vector<Handle<HObjectEffect>> _spineEffect;
    Ref<IBattleItem> _battleItem;
};

}  // namespace MrlApp::Scenes::Explore
