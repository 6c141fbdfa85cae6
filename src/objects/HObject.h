#pragma once

#include "common/Coroutines.h"
#include "common/Prelude.h"
#include "common/collections/ChangeMarks.h"

namespace MrlApp::Parts {

// Something drawn in a scene. Each kind has a static CreateInstance, and is usable once IsDone.
class HObject : public Component, public IDone {
public:
    // Where things wait unseen until they are placed.
    static constexpr Vec3 OutOfPosition{-500000, 500000, 0};

    virtual Routine Initialize();
    // Destroys its object.
    virtual void Delete() { Owner()->Destroy(); }
    // Releases what it holds. It runs on any destruction, and may be called before.
    virtual void Dispose() {}
    virtual void Execute() {}

    // These are local, and leave z alone.
    virtual void SetPosition(float x, float y);
    void SetPosition(Vec2 pos) { SetPosition(pos.x, pos.y); }
    virtual Vec2 GetPosition() const { return Vec2(Owner()->LocalPosition()); }
    virtual void SetScale(float x, float y);

    bool IsFlip() const { return _isFlip; }
    virtual void Flip(bool isFlip) { _isFlip = isFlip; }
    // Mirrors the object itself.
    void ObjectFlip(bool isFlip);

    // A higher order draws in front; within an order, a smaller depth does.
    virtual int Order() const { return 0; }
    virtual void SetOrder(int /*order*/) {}
    virtual float Depth() const { return Owner()->LocalPosition().z; }
    virtual void SetDepth(float depth);

    // For what keeps its size on the screen: the camera has zoomed.
    virtual void UpdateCameraScale() {}
    // The scale that undoes the current camera's zoom.
    static float CameraScale();
    // Raised when its position, its bounds or its parts that keep their size on the screen change, for a culling
    // that keeps a copy of what it needs.
    Common::ChangeMarks::Mark ViewMark;
    // Asked with its position minus the touch point, both in the parent's space.
    virtual bool IsHit(float /*dx*/, float /*dy*/) const { return true; }

protected:
    // A new object with a T on it, which is disposed of however it ends.
    template <class T>
    static Handle<T> CreateObject(std::string name, const Handle<SceneObject>& parent, Vec3 pos = {}) {
        const auto object = SceneObject::Create(std::move(name), parent);
        object->SetLocalPosition(pos);
        const auto made = object->AddComponent<T>();
        WhenDestroyed(made, Bind(made, &HObject::Dispose));
        return made;
    }

    // Reports 0, 1 / steps, ... 1, a tick apart.
    static Routine Fade(double tickSeconds, int steps, Callback<void(float)> report);

private:
    bool _isFlip = false;
};

}  // namespace MrlApp::Parts
