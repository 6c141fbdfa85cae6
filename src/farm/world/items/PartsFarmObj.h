#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmBg.h"
#include "farm/world/FarmType.h"
#include "farm/world/items/IItemBase.h"

namespace MrlApp::Parts {
class HObjectSprite;
}

namespace MrlApp::Scenes::Farm {

// The wild growth on an area that the farm does not own, with a signboard when it is the next for sale and a cursor
// when the player can pay. Its item id is the area's number.
class PartsFarmObj : public IItemBase {
public:
    static Handle<PartsFarmObj> CreateInstance(const Ref<FarmBg::AreaData>& areaData,
                                               const Handle<FarmManager>& farmMgr, bool isSignBoard,
                                               bool isPossibleExtend);

    // Empties its object, which stays.
    void Delete();
    bool IsDelete() const { return !_areaData; }

    // The signboard makes the area take taps.
    void AddSignBoard();
    Handle<HObjectSprite> GetSignBoard() const { return _signBoard; }
    void AddPossibleExtend();
    void RemovePossibleExtend();
    // The cursor stands hidden while it would lie across this box in the world, a mode's hint over the view's top.
    void KeepCursorOff(const Rect& hint);
    // The decor fades away under an effect.
    Routine PlayExtendEffect();

    void SetTutoTap(const Callback<>& action) { _OnTutoTapAction = action; }
    void OnTutoTap() { std::exchange(_OnTutoTapAction, nullptr).CallIfSet(); }

    bool IsReady() override { return _isSetup; }
    bool IsValid() const override { return _isSetup && !IsDelete(); }
    bool IsFlip() const override { return false; }
    // False at sea.
    bool IsGround() const override { return _isGround; }
    bool IsHit(float, float) const override { return true; }
    void SetSortingOrder(int order) override;
    void ReflectDisplayRange(Vec2 min, Vec2 max) override;
    int GetAssetId() const override { return 0; }
    int GetFarmItemId() const override { return _areaNo; }
    int CellPriority() const override { return 0; }
    HObjectItemType GetHObjectType() const override;
    Handle<HObjectItem> GetHObject() const override;
    Vec2 GetPos() const override { return _worldPos; }
    int GetGridX() const override;
    int GetGridY() const override;
    int GetSizeW() const override { return FarmType::AreaGridW; }
    int GetSizeH() const override { return FarmType::AreaGridH; }
    int GetSpotLen() const override { return FarmType::AttrLenMax; }
    int GetSpotAttr() const override { return FarmType::AttrLand; }
    int GetSpotJoin() const override { return FarmType::AttrLenMax; }
    int GetSpotAfter() const override { return FarmType::AttrLenMax; }
    int GetFenceNo() const override { return 0; }

private:
    Routine _Build(bool isSignBoard, bool isPossibleExtend);
    Handle<HObjectSprite> _AddSprite(const Ref<Template>& prefab, Vec3 position);
    Handle<HObjectSprite> _AddMarker(const Ref<Template>& prefab, std::string name, Vec2 position);
    float _MarkerDepth(float y) const;

    Handle<FarmManager> _farmMgr;
    Ref<FarmBg::AreaData> _areaData;
    int _areaNo = 0;
    Vec2 _worldPos;
    // With the markers.
    std::vector<Handle<HObjectSprite>> _farmObjs;
    Handle<HObjectSprite> _signBoard;
    Handle<HObjectSprite> _cursor;
    // Where the cursor shows as it bobs, in the world: it stands still there while the view moves.
    Rect _cursorBox;
    bool _isSetup = false;
    bool _isShow = false;
    bool _isGround = true;
    Callback<> _OnTutoTapAction;
};

}  // namespace MrlApp::Scenes::Farm
