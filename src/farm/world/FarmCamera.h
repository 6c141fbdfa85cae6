#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Camera;
}

namespace MrlApp::Scenes::Farm {

// The view of the farm, which never reaches beyond the background. The main camera draws other screens over it.
class FarmCamera : public Object {
public:
    explicit FarmCamera(Handle<FarmManager> farmMgr);

    // These two hand the zoom from one farm to the next.
    void Setup();
    void ResetMainCamera();

    // The zoom: half the visible height.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);
    void ResetScale();
    void SetPosition(float x, float y);
    void SetPosition(Vec2 position) { SetPosition(position.x, position.y); }
    // Moves the view by so much in the world, as far as the background allows.
    void Pan(Vec2 shift);
    // One step of a pan or a pinch.
    void SetTransformed(Vec2 deltaPosition, float deltaScale, float moveScale);
    // Where the game itself moves the view: pans the least that brings a figure's box, in the world, clear of the
    // frame's top bar and side buttons, as far as the background allows. A figure wholly out of the view stays so.
    void KeepClear(const Rect& figure);
    bool IsClear(const Rect& figure, bool isClearOfFoot = false) {
        return _ShiftToClear(figure, isClearOfFoot) == Vec2(0);
    }
    // Whether any of it lies in the view.
    bool Shows(const Rect& figure) {
        _ReadCorners();
        return figure.Overlaps(Rect::Between(CameraMin, CameraMax));
    }
    // Where the game follows a figure: pans towards keeping each box clear as KeepClear does, those from
    // `firstOfFoot` on of the bar at the screen's foot too, a later one winning where they do not fit together, and
    // glides there, a little each call. True while it has moved the view.
    bool Follow(const std::vector<Rect>& boxes, std::size_t firstOfFoot);
    // The same for the side buttons alone, sideways, where the view was moved to show something else: a figure
    // nearer the view's edge than the clear middle goes out beyond that edge, which moves that other thing less.
    void KeepClearOfSides(const Rect& figure);
    // The least pan that brings a figure's box wholly into the view, below the top bar and between the side buttons,
    // from wherever it lies, in the view or out of it; with isClearOfFoot, above the foot's strip of buttons too.
    Vec2 ShiftToShow(const Rect& figure, bool isClearOfFoot = false);
    // Where a mode's bar stands across the view's foot: pans the least that lifts a figure's box clear of so many of
    // the layout's units there, short of the top bar, as far as the background allows.
    void KeepClearOfFoot(const Rect& figure, float footUnits);
    // As KeepClearOfFoot, and a figure whose top stands under the top bar is lowered below it, short of the foot's bar.
    void KeepClearOfFootAndTop(const Rect& figure, float footUnits);
    // Whether a figure's box in the view would stand wholly in it, below the frame's top bar and between its side
    // buttons, once the view has panned by so much, as far as the background allows. One out of the view is clear.
    bool IsClearAfterPan(const Rect& figure, Vec2 shift) const;
    // The view's part, in the world, below the top bar and above so many of the layout's units at its foot.
    Rect ClearOfBars(float footUnits);
    // The view's strip under the frame's right column of buttons, from its foot to its top, in the world.
    std::vector<Rect> RightColumn();
    // The view that putting the camera on a point would give, as far as the background allows, at the zoom in force:
    // all of it, and its part clear of the frame's top bar, side buttons and foot's strip, in the world.
    struct ViewAt {
        Rect whole;
        Rect clear;
    };
    ViewAt ViewCentredOn(Vec2 position);
    // So many of the layout's units, as the world measures them in the view.
    float WorldUnits(float layoutUnits);

    Vec2 ScreenToWorldPoint(Vec2 position) const;
    Handle<Camera> MainCamera() const;
    Handle<Camera> TargetCamera() const;

    // The view's lower left and upper right corners in the world.
    Vec2 CameraMin;
    Vec2 CameraMax;

private:
    void _UpdateViewPoint();
    void _ReadCorners();
    // The shift that keeps a view with these corners within the background.
    static Vec2 _ShiftIntoBackground(Vec2 min, Vec2 max);
    // The world's y below which the frame's top bar leaves the view clear.
    float _ClearTop() const;
    // KeepClearOfFoot, lowering a figure under the top bar too where asked.
    void _KeepClearOfBars(const Rect& figure, float footUnits, bool lowerFromTop);
    // The least pan of KeepClear; none for a figure out of the view.
    Vec2 _ShiftToClear(const Rect& figure, bool isClearOfFoot = false);
    // The world's x between which the frame's side buttons leave the view clear.
    Vec2 _ClearSides() const;

    Handle<FarmManager> _farmMgr;
    // Strong, because the zoom is read while the scene is being destroyed.
    Ref<Camera> _targetCamera;
};

}  // namespace MrlApp::Scenes::Farm
