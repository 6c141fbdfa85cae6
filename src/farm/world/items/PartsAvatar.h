#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/FarmType.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/map/GridDiff.h"

namespace MrlApp::Parts {
class HObjectAvatar;
}

namespace MrlApp::Scenes::Farm {

struct RootData;

// A person on the farm. It stands on one cell, walks along routes and plays work motions.
// In the grid it goes by its negated type as asset id and its negated index as item id.
class PartsAvatar : public IItemBase {
public:
    // Gets true when the walk was cancelled.
    using MoveAction = Callback<void(bool)>;

    static constexpr std::uint8_t TypeMyAvatar = 1, TypeOwner = 2, TypeGuest = 3, TypeSample = 4;

    // One stretch of a walk.
    struct Stride {
        Ref<RootData> to;
        bool isWarp = false;
        float seconds = 0;
    };
    // Advances the route: by one cell as the walker sets out, then by two, or by three with a speed-up.
    static std::optional<Stride> TakeStride(RootList& route, bool isSpeedUp);

    // Null costumes are the player's own.
    static Handle<PartsAvatar> CreateInstance(std::uint8_t avatarType, int index, const Handle<FarmManager>& farmMgr,
                                              const std::string& memberId, const std::string& memberName,
                                              const Ref<UserCostumes>& costumes);
    void Delete();
    void SetDelete() { _isDelete = true; }
    bool IsDelete() const { return _isDelete; }

    std::uint8_t GetAvatarType() const { return _avatarType; }
    int GetIndex() const { return _index; }
    const std::string& GetMemberId() const { return _memberId; }
    const std::string& GetMemberName() const { return _memberName; }
    bool IsHelpReplayed() const { return _isHelpReplayed; }
    void SetHelpReplayed() { _isHelpReplayed = true; }

    // Only a guest takes a tap.
    bool OnTapped();

    // With isUpdatePos the drawing and the grid follow.
    void SetPosGrid(int gridX, int gridY, bool isUpdatePos);
    void SetFlip(bool isFlip, bool isUpdatePos);

    // ---- Walking. A new walk is ignored unless the one before has ended or been cancelled.

    // In a straight line, over whatever lies between.
    void SetMove(int toGridX, int toGridY, bool toDir, const MoveAction& action);
    // After a cancel it waits for the stride under way, and the cancelled walk's action is dropped.
    void SetMoveRoot(const Ref<RootList>& root, const MoveAction& action);
    // The stride under way is finished first. Returns the empty route that takes over, or null without a walk.
    Ref<RootList> CancelMoveRoot();
    // Null unless it is on its way along a route.
    Ref<RootData> GetMoveGoalData() const;
    // The cells of the walk still ahead of it, the goal last; empty while it stands.
    std::vector<Ref<RootData>> GetMoveAhead() const;
    void SetMoveAction(const MoveAction& action);
    bool IsMoving() const { return _moveState != MoveState::Idle; }

    // Plays it once. A positive stopTime cuts it short after so many milliseconds. False when it cannot start.
    bool StartAnimation(const std::string& playLabel, const Callback<>& action, int stopTime);

    bool IsReady() override;
    bool IsValid() const override { return _isSetup && !_isDelete; }
    bool IsFlip() const override { return _flip; }
    bool IsGround() const override { return false; }
    bool IsHit(float, float) const override { return true; }
    void SetSortingOrder(int order) override;
    void ReflectDisplayRange(Vec2 min, Vec2 max) override;
    int GetAssetId() const override { return -_avatarType; }
    int GetFarmItemId() const override { return -_index; }
    int CellPriority() const override { return 0; }
    HObjectItemType GetHObjectType() const override;
    Handle<HObjectItem> GetHObject() const override;
    Vec2 GetPos() const override;
    int GetGridX() const override { return _gridX; }
    int GetGridY() const override { return _gridY; }
    int GetSizeW() const override { return 1; }
    int GetSizeH() const override { return 1; }
    int GetSpotLen() const override { return FarmType::AttrLenLand; }
    int GetSpotAttr() const override { return FarmType::AttrLand; }
    int GetSpotJoin() const override { return FarmType::AttrAll; }
    int GetSpotAfter() const override { return FarmType::AttrLenDefault; }
    int GetFenceNo() const override { return 0; }

private:
    enum class MoveState { Idle, Move, Cancel };

    void _UpdatePos();
    void _UpdateMapPut();
    void _RemoveMapPut();

    void _Aim(int gridX, int gridY, bool isFlip);
    void _OnTweenUpdate(float rate);
    void _OnHopEnd();
    void _NextMoveRoot();
    std::optional<Stride> _NextStride();
    void _EndWalk();
    void _OnAnimationEnd();
    void _StopListening();
    void _PlayLoop();

    Handle<HObjectAvatar> _hObject;
    Handle<FarmManager> _farmMgr;
    std::string _memberId;
    std::string _memberName;
    std::uint8_t _avatarType = 0;
    int _index = 0;
    bool _isSetup = false;
    bool _isDelete = false;
    bool _isHelpReplayed = false;
    bool _isShow = false;

    int _gridX = 0;
    int _gridY = 0;
    bool _flip = false;
    // What it has written into the grid.
    std::optional<GridDiff> _gridDiff;

    MoveState _moveState = MoveState::Idle;
    Ref<RootList> _rootMove;
    // Takes over when _rootMove ends.
    Ref<RootList> _rootNext;
    MoveAction _rootAction;
    Vec2 _tweenFrom;
    Vec2 _tweenTo;

    Callback<> _animAction;
    Ref<Job> _animDisposer;
};

}  // namespace MrlApp::Scenes::Farm
