/*
 * Shows one item resource in up to 30 frames, one animation to a frame. At start a camera, a
 * texture and a grid are made for each frame number; loading a resource then creates, changes or
 * removes the frames that use them. Camera, list entry and frame are matched by the same two-digit
 * number, such as "Camera07" and "Anim07". Frame 1 is loaded before the others because its
 * skeleton tells which animations there are. The zoom is shared: it sets the size of each camera
 * and the height of what hangs under it.
 */
#include "debug/TestScene132ItemViewer.h"

#include "common/GameExtention.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "objects/HObjectViewerItem.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/Rig.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132ItemViewer);

namespace {

constexpr int FramesPerRow = 5;
constexpr float RowHeight = 216;
constexpr float ContentWidth = 1184;
constexpr float ContentSpare = 40 + 128;
// How long a replaced grid stays beside its successor before it is destroyed.
constexpr double GridDestroySeconds = 0.2;
constexpr float GridDepth = -2;
// Each camera's copy of the guide grid in use.
constexpr auto GridName = "grid";

const Color BgColor1{0, 0, 0, 1};
const Color BgColor2{0.60392f, 0.803921f, 0.196078f, 1};
const Color BgColor3{0.698039f, 0.086275f, 0.086275f, 1};

std::string TwoDigits(int no) { return fmt::format("{:02}", no); }

}  // namespace

// One leading 'm' or 'p' is kept and the rest is counted as a number: "p120" stepped down gives
// "p119". The number is written back without padding, so "m007" stepped up gives "m8".
std::string TestScene132ItemViewer::_ResourceIdAddCount(const std::string& resourceId, bool isInc) {
    if (resourceId.empty()) return FirstResource;
    std::string prefix;
    std::string number = resourceId;
    if (resourceId.front() == 'm' || resourceId.front() == 'p') {
        prefix = resourceId.substr(0, 1);
        number = resourceId.substr(1);
    }
    const int value = Strings::ParseInt(number).value_or(0);
    return prefix + std::to_string(value + (isInc ? 1 : -1));
}

std::vector<std::string> TestScene132ItemViewer::SortAnimations(std::vector<std::string> names) {
    // A name outside the list ranks as 15, the size of the list, and so behind each known one. As
    // the sort is stable, such names keep their order: "jump", "walk1", "run", "standby1" becomes
    // "standby1", "walk1", "jump", "run".
    const auto rank = [](const std::string& name) {
        const auto found = std::ranges::find(itemAnimations, name);
        return found == itemAnimations.end() ? CountOf(itemAnimations)
                                             : static_cast<int>(found - itemAnimations.begin());
    };
    std::ranges::stable_sort(names, {}, rank);
    return names;
}

// Looked up on first use and kept; an empty handle is looked up again. The two getters below work
// the same way.
Handle<SceneObject> TestScene132ItemViewer::ViewContents() {
    if (!_viewContentsObj) _viewContentsObj = Owner()->Require<SceneObject>("Canvas/Scroll View/Viewport/Content");
    return _viewContentsObj;
}

Handle<SceneObject> TestScene132ItemViewer::Cameras() {
    if (!_camerasObj) _camerasObj = Owner()->Require<SceneObject>("Cameras");
    return _camerasObj;
}

Handle<SceneObject> TestScene132ItemViewer::GuideObj() {
    if (!_guidObj) _guidObj = Owner()->Require<SceneObject>("Guides");
    return _guidObj;
}

void TestScene132ItemViewer::OnBegin() { StartRoutine(this, _Start()); }

void TestScene132ItemViewer::OnDestroy() {
    // The cameras let go of their textures before the list that holds them is cleared. Inactive
    // cameras are included, since unused frames have theirs switched off.
    for (const auto& camera : Owner()->GetComponentsInChildren<Camera>(true)) camera->targetTexture = nullptr;
    _renderTextures.clear();
    // Still null when the scene goes before _Start has come this far. Layer 0 is where _Start put
    // the buttons.
    if (_clickEvents) _clickEvents->RemoveLayers(0);
}

Routine TestScene132ItemViewer::_Start() {
    co_await GameManager::Ready();
    // Has to finish before the first frames are made, because they look up their cameras by name.
    co_await _Initialize();
    _resourceId = FirstResource;
    const auto canvas = Owner()->Require<SceneObject>("Canvas");
    co_await CreateItemFrame(canvas);

    _clickEvents = Make<ClickEvents>();
    // Adds a press routine to layer 0, the layer OnDestroy removes, with the same sound for each
    // button.
    const auto bind = [&](const char* name, ClickEvents::PressRoutine routine) {
        _clickEvents->AddClick(0, canvas->Require<Button>(name), std::move(routine), {}, {}, ToInt(MrlSE::se0000));
    };
    bind("BTN_LoadResource", Bind(this, &TestScene132ItemViewer::_OnLoadResource));
    bind("BTN_BGColor_Black", Bind(this, [this] { return _OnBGColor(BgColor1); }));
    bind("BTN_BGColor_Green", Bind(this, [this] { return _OnBGColor(BgColor2); }));
    bind("BTN_BGColor_Red", Bind(this, [this] { return _OnBGColor(BgColor3); }));
    bind("BTN_ResourceLeft", Bind(this, [this] { return _OnResourceChangeId(false); }));
    bind("BTN_ResourceRight", Bind(this, [this] { return _OnResourceChangeId(true); }));
    bind("BTN_GridChange", Bind(this, &TestScene132ItemViewer::_OnGridChange));
    bind("BTN_CameraReset", Bind(this, &TestScene132ItemViewer::_OnCameraReset));

    inputText = canvas->Require<InputField>("IF_ResouceId");
    inputText->SetText(_resourceId);
    _cameraSlider = canvas->Require<Slider>("S_CameraScale");
    // Takes over the slider's own starting value, since CreateItemFrame has just left the zoom at
    // 0. Later moves come through the listener added next.
    _OnCameraScale(_cameraSlider->Value());
    _cameraSlider->onValueChanged.Add(canvas, Bind(this, &TestScene132ItemViewer::_OnCameraScale));
    canvas->Require<Toggle>("TGL_Guide")->Observe(canvas, Bind(this, &TestScene132ItemViewer::_OnGuideToggle));
    canvas->Require<Toggle>("TGL_Grid")->Observe(canvas, Bind(this, &TestScene132ItemViewer::_OnGridToggle));
}

Routine TestScene132ItemViewer::_Initialize() {
    // Numbers run from 1 to match the names in the scene, which must have "Anim01" to "Anim30".
    for (int i = 1; i <= AnimMaxNum; ++i) {
        const std::string number = TwoDigits(i);
        const auto image =
            ViewContents()->Require<SceneObject>(fmt::format("Anim{}", number))->Require<RawImage>("RIMG_Avatar");
        const auto texture = Make<Texture>(static_cast<int>(RenderTexSize), static_cast<int>(RenderTexSize));
        const auto cameraObj = SceneObject::Create(fmt::format("Camera{}", number), Cameras());
        // The cameras stand in a row 1000 apart: number 1 at x 5000, number 3 at 7000. At the
        // starting size a view is 512 wide, so it does not reach the neighbour's item.
        cameraObj->SetLocalPosition(Vec3{(i - 1) * RenderWorldOfsSize + RenderWorldX, RenderWorldY, 0});
        // The layer's cameras see every depth, so the frame needs no clipping planes.
        cameraObj->AddComponent<Camera>([&](Camera& camera) {
            // Half the view's height: 256 makes 512 world units fill 512 texture pixels, one to
            // one.
            camera.orthographicSize = RenderTexSize / 2;
            camera.targetTexture = texture;
            camera.backgroundColor = Color::Clear();
        });
        _renderTextures.push_back(texture);
        image->texture = texture;
        image->color = Color::White();
        _CreateGrid(_gridNo, cameraObj);
    }
    co_await NextFrame();
}

// Puts the chosen grid under a camera in place of the one there. The number must be a valid index
// into _gridNames, as at() throws otherwise.
void TestScene132ItemViewer::_CreateGrid(int gridNo, const Handle<SceneObject>& parentObj) {
    bool isActive = true;
    if (const auto old = parentObj->Find<SceneObject>(GridName)) {
        // The new grid takes over the old one's visibility, so a grid switched off stays off when
        // the pattern changes.
        isActive = old->IsActiveSelf();
        // Renamed at once because the old grid lives on for a moment; a search for GridName must
        // find the new one.
        old->name = "grid (old)";
        After(old, GridDestroySeconds, [old] {
            if (old) old->Destroy();
        });
    }
    const auto clone = GuideObj()->Require<SceneObject>(_gridNames.at(gridNo))->Clone(parentObj);
    clone->name = GridName;
    clone->SetLocalPosition(Vec3{ObjOfsX, ObjOfsY, GridDepth});
    clone->SetActive(isActive);
}

// Searched by number, not by index: a frame joins the list when its item is ready, so the order
// can differ from the numbering.
Ref<TestScene132ItemViewer::ItemAnmFrame> TestScene132ItemViewer::_FindFrame(int no) const {
    const auto found = std::ranges::find_if(itemFrames, [no](const auto& frame) { return frame->no == no; });
    return found == itemFrames.end() ? nullptr : *found;
}

Routine TestScene132ItemViewer::CreateItemFrame(Handle<SceneObject> topGO) {
    // Awaited, unlike the later frames: the names, the hit data and the frame count are read from
    // this item.
    co_await CreateItemFrameOne(topGO, 1, itemAnimations.front());
    const auto first = _FindFrame(1);
    int count = 1;
    bool isSkeletal = false;
    bool hasHits = false;
    if (first && first->itemObj && first->itemObj->IsSpineData) {
        isSkeletal = true;
        hasHits = first->itemObj->IsHitData();
        std::vector<std::string> names;
        if (const auto spine = first->itemObj->DrawObject.As<SpineObject>();
            spine && spine->AniObject && spine->AniObject->rig) {
            names = SortAnimations(spine->AniObject->rig->AnimationNames());
        }
        // At least one frame remains even without names, and names past the thirtieth are dropped.
        count = std::clamp(CountOf(names), 1, AnimMaxNum);
        // Started without waiting, so these frames load side by side and may still be loading when
        // this routine ends.
        for (int k = 2; k <= count; ++k) StartRoutine(this, CreateItemFrameOne(topGO, k, names[k - 1]));
    }
    // Hides what the resource does not need: with 12 animations, frames 13 to 30. Frame 1 is never
    // removed.
    for (int no = std::max(count + 1, 2); no <= AnimMaxNum; ++no) DeleteItemFrameOne(topGO, no);

    const auto content = topGO->Require<SceneObject>("Content");
    // Rounded up to whole rows: 11 frames give (11 + 4) / 5 = 3 rows, and a height of 3 * 216 +
    // 168 = 816.
    const int rows = (count + FramesPerRow - 1) / FramesPerRow;
    content->SetSize({ContentWidth, rows * RowHeight + ContentSpare});

    const auto hitLabel = topGO->Require<Text>("TX_Hitmap");
    if (!isSkeletal) {
        hitLabel->SetText(Localize("パックデータ"));
    } else if (hasHits) {
        hitLabel->SetText(Localize("当たり判定データがあります") + "\n" + Localize("更新した場合は作成してください"));
    } else {
        hitLabel->SetText(Localize("当たり判定データがありません") + "\n" +
                          Localize("作成しない場合、当たり判定はヤバい"));
    }
    topGO->Require<Button>("BTN_CreateHit")->SetInteractable(isSkeletal);
    _OnCameraScale(0);
    // Brings the slider in line with the zoom just reset. It is not yet set on the first call from
    // _Start.
    if (_cameraSlider) _cameraSlider->SetValue(0);
}

// A number without a frame gets a new one with a new item; a frame that holds an item has its
// resource changed in place. The label is written in either case.
Routine TestScene132ItemViewer::CreateItemFrameOne(Handle<SceneObject> topGO, int no, std::string animationName) {
    const std::string number = TwoDigits(no);
    auto frame = _FindFrame(no);
    if (!frame) {
        frame = Make<ItemAnmFrame>();
        frame->no = no;
        frame->TargetCamera = Cameras()->Require<SceneObject>(fmt::format("Camera{}", number));
        frame->UITop = topGO->Require<SceneObject>(fmt::format("Anim{}", number));
        frame->TargetCamera->SetActive(true);
        frame->UITop->SetActive(true);
        const auto item = Parts::HObjectViewerItem::CreateInstance(frame->TargetCamera, {}, _resourceId, 0);
        // A resource that cannot be drawn ends the wait as the drawing goes, and leaves the frame empty.
        co_await Until([item] { return !item || item->DrawObject; });
        if (item) {
            item->SetScale(1, 1);
            // Follows the current zoom: -128 at scale 0, -178 at scale 1. Offset and camera size
            // grow together, so the item keeps its place in the picture.
            item->SetPosition(0, ObjectOfsY());
            item->SetOrder(100);
            item->PlayAnimation(animationName, true);
            item->Show();
            frame->itemObj = item;
        }
        itemFrames.push_back(frame);
    } else if (frame->itemObj) {
        bool isChanged = false;
        frame->itemObj->ChangeItem(_resourceId, 0, [&isChanged] { isChanged = true; });
        const auto item = frame->itemObj;
        // Ends when the change is reported or the item has gone; the animation is then started
        // only on an item still there.
        co_await Until([&isChanged, item] { return isChanged || !item; });
        if (item) item->PlayAnimation(animationName, true);
    }
    frame->UITop->Require<Text>("TX_Name")->SetText(number + ":" + animationName);
}

void TestScene132ItemViewer::DeleteItemFrameOne(const Handle<SceneObject>& topGO, int no) {
    const std::string number = TwoDigits(no);
    if (const auto frame = _FindFrame(no)) {
        frame->UITop->SetActive(false);
        frame->TargetCamera->SetActive(false);
        if (frame->itemObj) frame->itemObj->Delete();
        frame->itemObj = nullptr;
        // The frame leaves the list, so a later resource with more animations builds it afresh and
        // switches its camera and entry on again.
        std::erase(itemFrames, frame);
        return;
    }
    // No frame was made for this number, as on the first load, but its entry and camera exist and
    // still have to be hidden.
    topGO->Require<SceneObject>(fmt::format("Anim{}", number))->SetActive(false);
    Cameras()->Require<SceneObject>(fmt::format("Camera{}", number))->SetActive(false);
}

void TestScene132ItemViewer::_OnCameraScale(float scale) {
    _objScale = scale;
    for (const auto& frame : itemFrames) {
        if (!frame->TargetCamera) continue;
        frame->TargetCamera->GetComponent<Camera>()->orthographicSize = CameraScale();
        for (const auto& child : frame->TargetCamera->ChildList()) {
            if (child->name == GridName) {
                // The grid is centred sideways, while other children keep their own x; both get
                // the same height so that item and grid stay aligned.
                child->SetLocalPosition(Vec2{0, ObjectOfsY()});
            } else {
                child->SetLocalPosition(Vec2{child->LocalPosition().x, ObjectOfsY()});
            }
        }
    }
}

void TestScene132ItemViewer::_OnGuideToggle(bool isOn) {
    _isVisibleGuide = isOn;
    for (const auto& child : ViewContents()->ChildList()) {
        if (const auto guide = child->Find<SceneObject>("Guide")) guide->SetActive(isOn);
    }
}

void TestScene132ItemViewer::_OnGridToggle(bool isOn) {
    // Goes over the cameras, not the frames, so the grid of a number not in use follows the switch
    // too.
    for (const auto& child : Cameras()->ChildList()) {
        if (const auto grid = child->FindDirectChild(GridName)) grid->SetActive(isOn);
    }
}

Routine TestScene132ItemViewer::_OnLoadResource() {
    // An empty field keeps the resource now shown.
    if (inputText->GetText().empty()) co_return;
    _resourceId = inputText->GetText();
    co_await CreateItemFrame(Owner()->Require<SceneObject>("Canvas"));
}

Routine TestScene132ItemViewer::_OnResourceChangeId(bool isInc) {
    // Only the field changes; the new id is loaded when the load button is pressed.
    inputText->SetText(_ResourceIdAddCount(inputText->GetText(), isInc));
    co_await NextFrame();
}

Routine TestScene132ItemViewer::_OnBGColor(Color color) {
    Owner()->Require<SceneObject>("Canvas")->FindDirectChild("BG")->GetComponent<Image>()->color = color;
    co_await NextFrame();
}

Routine TestScene132ItemViewer::_OnGridChange() {
    // Wraps round after the last of the 21 grids: 20 is followed by 0.
    _gridNo = (_gridNo + 1) % CountOf(_gridNames);
    // Walks a copy of the child list, so the loop does not depend on the list staying unchanged
    // while grids are swapped.
    for (const auto& child : std::vector(Cameras()->ChildList())) _CreateGrid(_gridNo, child);
    co_await NextFrame();
}

Routine TestScene132ItemViewer::_OnCameraReset() {
    co_await NextFrame();
    if (_cameraSlider) _cameraSlider->SetValue(0);
}

}  // namespace MrlApp::Tests
