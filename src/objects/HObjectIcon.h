#pragma once

#include "common/Prelude.h"
#include "objects/HObject.h"

namespace Platform {
class SpriteRenderer;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {

class HObjectItem;

NAMED_ENUM(StateIcon, int, Dummy, Baby, Young, Old, Hungry, Starvation, Egg, Scissor, Milk, Cart, Water, Harvest, Kago,
           Remove, Fishfood, Ami, Destroy, Weak, Trauma, Forget, Anorexia, Freeze, Excite, Atk_up, Atk_down, Def_up,
           Def_down, Spd_up, Spd_down, Raid, Common, Baggage, Exclamation, Turndamage, Function);

// A balloon that pops out of an item to show a need or a product. It keeps its size on the screen.
class HObjectIcon : public HObject {
public:
    // For the start-up load and the return to the title. They cover the HP gauge too.
    static Routine IconResouceInitialize();
    static void IconResouceDelete();
    static Ref<Template> GetHPGaugePrefabResource();

    // Hidden until MoveIn.
    static Handle<HObjectIcon> CreateInstance(Parts::StateIcon stateIcon, const Handle<HObjectItem>& item);

    Parts::StateIcon StateIcon() const { return _stateIcon; }
    // From the end of MoveIn to the end of MoveOut.
    bool IsDone() const override { return _isDone; }

    // With isRot it leans away from the item's origin. An icon of a hidden item comes to rest at once: nobody sees
    // it move, and a farm builds thousands of them hidden.
    void MoveIn(float x, float y, float sx, float sy, bool isRot);
    void MoveTo(float x, float y, float sx, float sy, bool isRot);
    // Shrinks, then destroys itself.
    void MoveOut();

    int Order() const override;
    void SetOrder(int order) override;
    void SetColor(float r, float g, float b);
    void SetAlpha(float a);
    void UpdateCameraScale() override;

private:
    void _Aim(Vec2 position, Vec2 scale, bool isRot);
    void _ScaleBy(float rate);
    void _Turn(float degrees);
    bool _IsUnseen() const;

    Parts::StateIcon _stateIcon{};
    Handle<SceneObject> _iconGo;
    Handle<SpriteRenderer> _renderer;
    Vec2 _fromPos, _toPos, _scale;
    float _toRot = 0;
    bool _isDone = false;
};

}  // namespace MrlApp::Parts
