#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/master/FarmItemResource.h"
#include "data/master/FarmItemRules.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/effects/PartsEffect.h"
#include "farm/world/items/MasterItemBase.h"
#include "farm/world/map/GridDiff.h"
#include "objects/drawing/DrawObject.h"

namespace MrlApp::Types {
struct UpdateFarmItem;
}

namespace MrlApp::Scenes::Farm {

struct ModifyRequestData;
struct RootData;

// An owned item that stands on the farm. Until it is ready and after its deletion, nearly every operation does nothing.
// Its sources: PartsItem (life, place, locks), PartsItemState, PartsItemAnimation and PartsItemTap.
class PartsItem : public MasterItemBase {
public:
    // What the item needs or offers, and so what a tap does.
    NAMED_MEMBER_ENUM(FarmStateType, int, None, Crop, Hungry, Starvation, Witered, Water, Food, Weak, Trauma, Mascot,
                      FoodFut, Damage, DamageAndStarvation, CropAndStarvation, Piyo, OpeDamage, Other);
    NAMED_MEMBER_ENUM(ActionStateType, int, Idle, Lock, Hide, GrayOut);
    using EndAction = Callback<void(Handle<PartsItem>)>;

    // The frames of one pass of "standby1", which is timed by counting.
    static constexpr int Standby1Count = 48;

    static Handle<PartsItem> CreateInstance(const Ref<UserFarmItem>& userFarmItem, const Handle<FarmManager>& farmMgr);

    // ---- Life

    bool IsReady() override;
    bool IsValid() const override { return _isSetup && !_isDelete; }
    // Frees its cells and destroys it.
    void Delete();
    // The mark alone: it stays drawn until Delete.
    void SetDelete(bool isDelete);
    bool IsDelete() const { return _isDelete; }
    // Once a frame.
    void ItemUpdate() {
        if (_isShow && !_isDelete) _UpdateShown();
    }

    // ---- Keeping in step with the data, which has changed already

    void UpdateActionData(const Ref<UpdateFarmItem>& data, Season season);
    void UpdateFarmItemId(int farmItemId, Season season);
    void UpdateSeason(Season season);
    void UpdateState();
    // The minute's check of click periods and conditions.
    void AlwaysCheckedFunc();

    // ---- Queries

    int GetAssetId() const override;
    int GetFarmItemId() const override;
    int CellPriority() const override { return 3; }
    bool IsHit(float x, float y) const override;

    FarmStateType GetFarmState() const { return _farmState; }
    bool IsBusy() const { return _actionState != ActionStateType::Idle; }
    // It is within the view.
    bool IsShow() const { return _isShow; }
    // Its tap is used up for the present click period.
    bool IsClicked() const { return _isClicked; }
    int GetClickType() const;
    // The operation whose condition says whether the item can be operated now, or -1.
    int GetConExprCheckType() const { return _conExprCheckType ? ToInt(*_conExprCheckType) : -1; }
    const Ref<UserFarmItem>& GetUserFarmItem() const { return _userItem; }
    // Each may be null.
    const Ref<FarmItemOperation>& GetOpeData() const { return _dataOpe; }
    const Ref<FarmItemAttach>& GetAttachData() const { return _dataAttach; }
    Ref<FarmItemAttach::Attach> GetAttachData(const Handle<PartsItem>& toItem) const;
    const Ref<FarmItemFunction>& GetFunctionData() const { return _dataFunction; }
    const Ref<FarmItemUse>& GetUseData() const { return _dataUse; }
    // The object of its picture, without icons and effects; null while there is none.
    Handle<SceneObject> DrawGameObject() const;
    int GetSaleDeny() const;
    Ref<ModifyRequestData> GetHelpModifyData(const Ref<UpdateFarmItem>& updateData);
    // A companion that needs care first; and one whose condition keeps it from giving its product.
    bool IsCanNotOperation() const;
    bool IsCanNotCrop() const;

    // ---- Action state

    // A special lock tints it red.
    void Lock(bool isAnimationChange, bool isSpecial);
    // Deferred while a call function's animation plays.
    void Unlock();
    // It stays locked, but no longer looks it.
    void RemoveLockFilter();
    void Hide();
    void Show();
    void GrayOut();
    void ReleaseGrayOut();

    // ---- Place and display. With isUpdatePos it moves there and takes its cells.

    void SetPosGrid(int gridX, int gridY, bool isUpdatePos);
    void SetFlip(bool isFlip, bool isUpdatePos);
    void SetSortingOrder(int order) override;
    void PrefetchDepthKey() const override;
    void ReflectDisplayRange(Vec2 min, Vec2 max) override;
    ViewBox GetViewBox() const override;
    void SetViewMark(const Common::ChangeMarks::Mark& mark) override;
    void DisplayOn();
    // Keeps it shown wherever the camera looks.
    void SetEveryCheck(bool isOn) {
        _isEveryCheck = isOn;
        ViewChanged();
    }
    void UpdateOtomoHpOnOff();

    // ---- Taps

    void OnTapped(int gridX, int gridY);
    // Runs once, after the next tap that is handled.
    void SetTutoTap(const Callback<>& action) { _OnTutoTapAction = action; }

    // ---- Animation

    void StartIdleAnimation(bool isNotWalk);
    // Once, then the action, then the idle animation.
    void PlayAnimation(const std::string& animationName, const EndAction& action);
    // Once, and nothing after the action.
    void PlayAnimationOne(const std::string& animationName, const Callback<>& actionComplete);
    void PlayAnimationLoop(const std::string& animationName);
    // So many times, then the idle animation.
    void PlayAnimationLoop(const std::string& animationName, int loopNum);
    void SetAnimationEnd();
    std::string GetAnimationName() const;
    // To be played once the next change has been applied.
    void SetAfterPlayAnimation(const std::string& animationName) { _afterPlayAnimationName = animationName; }
    // These two hold Unlock back: while the flag is set, and until the counted animation has ended.
    void SetCallFunctionBeforePlayMode(bool isFlag);
    void SetCallFunctionUnlockWait();
    void StartEffect(EffectNo effNo, const EndAction& actionEnd);
    // Ends a hop at its goal.
    void StopMove();

private:
    using AnimationInfo = DrawObject::AnimationInfo;
    using FrameData = FarmItemResource::FrameData;

    void _Ready(bool isChange);
    void _ChangeReady() { _Ready(true); }
    Routine _ChangeItem(int farmItemId, Season season, Callback<> complete, bool isNoChangeCallCppaCallback);
    void _UpdatePos();
    void _UpdateMapPut();
    void _RemoveMapPut();
    void _SetInView(bool isShow);

    // Null unless it is a companion.
    Ref<UserOtomo> _Otomo() const;
    void _UpdateConExprCheckType();
    // True when something has changed.
    bool _UpdateClickState(bool isDataUpdate);
    void _UpdateElemAndIcon();
    void _UpdateHpBar();
    bool _IsUsable() const;
    bool _IsBadStatus() const;

    // False for a tap that is ignored.
    bool _TapBusy();
    bool _TapIdle(int gridX, int gridY);
    bool _TapNormal(int gridX, int gridY);
    bool _WantsMatesHelp() const;
    bool _QueueForState(int gridX, int gridY);
    void _CheckOperation(OperationType type);
    bool _WouldOverfillGauge(OperationType type) const;
    void _UseOrCall(int gridX, int gridY);
    void _SayUsedAtHome() const;
    void _SayTooYoung() const;
    void _SayWhatItIs() const;
    bool _IsOwnersOnly() const;
    void _CallFunction(int no, const std::vector<std::string>& options, int gridX, int gridY);

    void _UpdateShown();
    void _ResetAnimation();
    // Also releases a lock that waited for the animation.
    void _ClearAnimation();
    void _Play(const std::string& name, bool isLoop);
    void _PlayCounted(const std::string& name, int loopNum, const EndAction& action);
    void _PlayAfterAnimation();
    void _OnPassEnd();
    void _EndAnimation();
    bool _IsMusicPlaying() const;
    bool _IsClickFrame() const;
    std::string _ClickFrameName() const;
    void _PlayClickFrame();
    FrameData::NodeData _PickNode(int num, int rateMax) const;
    void _StartScheduledIdle(bool isNotWalk);
    AnimationInfo _GetIdleAnimation() const;
    AnimationInfo _ChooseForChange();
    bool _MoveNextTo(float speed);
    Ref<RootData> _PickHop() const;
    void _LeaveTourSight();
    std::vector<Ref<RootData>> _WayOutOfTourSight() const;
    // What it keeps off were it standing on that cell so: the tour's sight, and on a visit the visitor in front of
    // whom it would stand.
    std::vector<Rect> _SightAt(std::vector<Rect> tourSight, int gridX, int gridY, bool flip) const;
    bool _SetMove(int toGridX, int toGridY, bool toDir, float speed);
    void _OnHopEnd(float speed);

    Ref<UserFarmItem> _userItem;
    Ref<FarmItemOperation> _dataOpe;
    Ref<FarmItemAttach> _dataAttach;
    Ref<FarmItemFunction> _dataFunction;
    Ref<FarmItemUse> _dataUse;
    bool _isDelete = false;
    bool _isEveryCheck = false;
    int _deletedId = -1;
    GridDiff _gridDiff;
    // The art that the footprint was last taken with.
    std::optional<int> _resId;

    FarmStateType _farmState = FarmStateType::None;
    ActionStateType _actionState = ActionStateType::Idle;
    std::optional<OperationType> _conExprCheckType;
    // The last check found its operation impossible.
    bool _isFarmStateReset = false;
    bool _isOpeChecked = false;
    bool _isClicked = false;
    Callback<> _OnTutoTapAction;

    bool _isCallFuncUnlockWait = false;
    bool _isCallFuncFramePlay = false;
    bool _isCallFuncBeforePlay = false;
    // Empty while none is pending.
    std::string _afterPlayAnimationName;
    // What is left of a counted animation: frames for "standby1", else passes.
    int _animWaitCount = 0;
    int _animLoopCount = 0;
    EndAction _acnimEndAction;
    // One whose end somebody waits for. It keeps the item shown.
    Handle<PartsEffect> _awaitedEffect;

    // The running hop, and how many are left with it.
    Ref<Job> _hop;
    int _moveLoopCount = 0;
    int _tourSightFrames = 0;
    // The hops still to go on a way out of the tour's sight, the next first.
    std::vector<Ref<RootData>> _wayOut;
};

}  // namespace MrlApp::Scenes::Farm
