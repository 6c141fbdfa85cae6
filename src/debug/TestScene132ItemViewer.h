#pragma once

#include "common/Prelude.h"

namespace Platform {
class InputField;
class Slider;
class Texture;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
class HObjectViewerItem;
}  // namespace MrlApp::Parts

namespace MrlApp::Tests {

// One item resource drawn once an animation: each copy under a far-off camera of its own that draws into a texture,
// shown in the frames of a list. The buttons step the id, load it, and change the colour, grid and zoom.
class TestScene132ItemViewer : public Component {
public:
    static constexpr int AnimMaxNum = 30;
    static constexpr float RenderTexSize = 512;
    static constexpr float RenderWorldX = 5000;
    static constexpr float RenderWorldY = 6000;
    static constexpr float RenderWorldOfsSize = 1000;
    static constexpr float ObjOfsX = 0;
    static constexpr float ObjOfsY = -128;
    static constexpr auto FirstResource = "m30001";

    struct ItemAnmFrame : Object {
        int no = 0;
        Handle<SceneObject> UITop;
        Handle<SceneObject> TargetCamera;
        Handle<Parts::HObjectViewerItem> itemObj;
    };

    static inline const std::vector<std::string> itemAnimations = {
        "standby1", "standby2", "standby3", "standby4", "walk1",  "walk2", "hungry", "standby5",
        "walk3",    "standby6", "attack1",  "attack2",  "damage", "weak",  "attack3"};
    static inline const std::vector<std::string> _gridNames = {
        "grid0101", "grid0102", "grid0103", "grid0104", "grid0201", "grid0202", "grid0203",
        "grid0204", "grid0301", "grid0302", "grid0303", "grid0304", "grid0401", "grid0402",
        "grid0403", "grid0404", "grid0405", "grid0406", "grid0504", "grid0505", "grid0604"};

    // The stepping buttons: "m30001" to "m30002", an empty id to the first, a non-number to 0 plus or minus one.
    static std::string _ResourceIdAddCount(const std::string& resourceId, bool isInc);
    // Names in the order of itemAnimations first, the rest after them as they came.
    static std::vector<std::string> SortAnimations(std::vector<std::string> names);

    float CameraScale() const { return _objScale * 100 + 256; }
    float ObjectOfsY() const { return CameraScale() / 256 * ObjOfsY; }
    const std::vector<Ref<ItemAnmFrame>>& Frames() const { return itemFrames; }

private:
    void OnBegin() override;
    void OnDestroy() override;
    Routine _Start();
    Routine _Initialize();
    Routine CreateItemFrame(Handle<SceneObject> topGO);
    Routine CreateItemFrameOne(Handle<SceneObject> topGO, int no, std::string animationName);
    void DeleteItemFrameOne(const Handle<SceneObject>& topGO, int no);
    void _CreateGrid(int gridNo, const Handle<SceneObject>& parentObj);
    void _OnCameraScale(float scale);
    void _OnGuideToggle(bool isOn);
    void _OnGridToggle(bool isOn);
    Ref<ItemAnmFrame> _FindFrame(int no) const;

    Routine _OnLoadResource();
    Routine _OnBGColor(Color color);
    Routine _OnResourceChangeId(bool isInc);
    Routine _OnGridChange();
    Routine _OnCameraReset();

    Handle<SceneObject> ViewContents();
    Handle<SceneObject> Cameras();
    Handle<SceneObject> GuideObj();

    std::vector<Ref<ItemAnmFrame>> itemFrames;
    Handle<InputField> inputText;
    std::string _resourceId;
    Ref<Parts::ClickEvents> _clickEvents;
    std::vector<Ref<Texture>> _renderTextures;
    int _gridNo = 0;
    Handle<Slider> _cameraSlider;
    Handle<SceneObject> _viewContentsObj, _camerasObj, _guidObj;
    bool _isVisibleGuide = true;
    float _objScale = 1;
};

}  // namespace MrlApp::Tests
