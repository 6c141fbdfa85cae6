#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Bitmap;
class MeshRenderer;
class Texture;
}  // namespace Platform

namespace MrlApp::Scenes::Farm::Effect {

// Stands in for a selected item: a snapshot of it with a pulsing outline.
class EffectSelectItem : public Component {
public:
    // What the markers of one farm share: the pen that draws their outlines.
    class Resource : public Object {
    public:
        Resource();
        // White wherever the picture is within the pen's reach.
        Bitmap Outline(const Bitmap& picture) const;

    private:
        std::vector<IVec2> _reach;
    };

    // The marker is a sibling of the item's object.
    static Handle<SceneObject> On(const Handle<FarmManager>& farmMgr, const Handle<SceneObject>& targetItem);
    static void Off(const Handle<SceneObject>& targetItem);

    void Setup(const Handle<FarmManager>& farmMgr, const Handle<SceneObject>& targetItem);
    void Delete();

private:
    void OnBegin() override;
    void OnFrame() override { _Pulse(); }
    void _Build(const Ref<Texture>& snapshot);
    Handle<MeshRenderer> _AddQuad(std::string name, const Ref<Texture>& texture, float depth) const;
    void _Pulse() const;

    Handle<FarmManager> _farmMgr;
    Handle<SceneObject> _targetItem;
    // Null until it is built.
    Handle<MeshRenderer> _body;
    Handle<MeshRenderer> _line;
};

}  // namespace MrlApp::Scenes::Farm::Effect
