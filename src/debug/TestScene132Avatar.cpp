/*
 * Shows a row of avatars, each seen by its own camera, whose texture appears in a raw image on the
 * canvas. OnBegin starts _Start, which waits for GameManager, launches one CreateAvatarFrame per
 * number and binds the buttons without waiting for the frames. A frame joins avatarFrames only
 * once its avatar has loaded, so that list grows over time and in load order. Textures made here
 * are kept in _textures until OnDestroy.
 */
#include "debug/TestScene132Avatar.h"

#include "core/GameManager.h"
#include "objects/HObjectAvatar.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Avatar);

namespace {

constexpr int TextureSize = 512;
constexpr float CameraRise = 80;
constexpr float GuideDepth = -1;

}  // namespace

void TestScene132Avatar::OnBegin() { StartRoutine(this, _Start()); }

void TestScene132Avatar::OnDestroy() {
    // The cameras let go of their textures before _textures drops its references to them.
    for (const auto& camera : Owner()->GetComponentsInChildren<Camera>(true)) camera->targetTexture = nullptr;
    _textures.clear();
}

Routine TestScene132Avatar::_Start() {
    co_await GameManager::Ready();
    const auto canvas = Owner()->Require<SceneObject>("Canvas");
    // Not awaited, so the avatars load side by side and one that never finishes holds up neither
    // the others nor the buttons.
    for (int no = 1; no <= FrameCount; ++no) StartRoutine(this, CreateAvatarFrame(canvas, no));
    using T = TestScene132Avatar;
    _BindButtons(canvas, {{"Reload", Bind(this, &T::_Reload)},
                          {"BGColor_Black", Bind(this, &T::_BGColorBlack)},
                          {"BGColor_Green", Bind(this, &T::_BGColorGreen)},
                          {"BGColor_Red", Bind(this, &T::_BGColorRed)}});
    canvas->Require<Toggle>("TGL_Guide")->Observe(canvas, Bind(this, &T::_GuideToggle));
    _SetIsBusy(false);
}

// topGO is taken by value because this routine can outlive the canvas variable in _Start; a
// reference could dangle after the first suspension.
Routine TestScene132Avatar::CreateAvatarFrame(Handle<SceneObject> topGO, int no) {
    const Vec2 place = FramePosition(no);
    // Number 3 becomes "03" and so selects Anim03, AvatarCamera03 and SP_Guide03.
    const std::string number = fmt::format("{:02}", no);
    const auto frame = Make<AvatarAnmFrame>();
    frame->UITop = topGO->Require<SceneObject>(fmt::format("Anim{}", number));
    frame->TargetCamera =
        Owner()->Require<SceneObject>("Cameras")->Require<SceneObject>(fmt::format("AvatarCamera{}", number));
    // For frame 2 the avatar goes to (6500, 6000) and its camera to (6500, 6080).
    frame->TargetCamera->SetLocalPosition(Vec2{place.x, place.y + CameraRise});
    const auto camera = frame->TargetCamera->GetComponent<Camera>();
    // A camera that already has a texture keeps it, and that texture does not enter _textures.
    if (!camera->targetTexture) {
        camera->targetTexture = _textures.emplace_back(Make<Texture>(TextureSize, TextureSize));
    }
    frame->UITop->Require<RawImage>("RIMG_Avatar")->texture = camera->targetTexture;

    const auto avatar = HObjectAvatar::CreateInstance(Owner()->Require<SceneObject>("Avatars"), {});
    // The wait also ends when the avatar is gone, so the test below must come before any use of
    // it.
    co_await Until([avatar] { return !avatar || avatar->IsDone(); });
    if (!avatar) co_return;
    avatar->SetScale(1, 1);
    avatar->SetPosition(place);
    avatar->SetOrder(100);
    co_await NextFrame();

    const auto guide = Owner()->Require<SceneObject>("Guides")->Require<SceneObject>(fmt::format("SP_Guide{}", number));
    guide->SetLocalPosition(Vec3{place.x, place.y, GuideDepth});
    guide->SetActive(true);

    // Frames count from 1 and labels from 0, so frame 1 plays standby1; at() throws if there are
    // fewer labels than frames.
    const std::string& label = _avatarAnimations.at(no - 1);
    avatar->PlayAnimation(label, true);
    avatar->Show();
    frame->UITop->Require<Text>("TX_Name")->SetText(number + ":" + label);
    frame->avatarObj = avatar;
    // Added last, so _Reload meets only frames whose avatar has finished loading.
    avatarFrames.push_back(frame);
}

Routine TestScene132Avatar::_Reload() {
    const HObjectAvatar::LoadConfig outfit(true);
    for (const auto& frame : avatarFrames) {
        if (frame->avatarObj) frame->avatarObj->ChangeAvatar(outfit);
    }
    co_await NextFrame();
}

void TestScene132Avatar::_BGColor(Color color) {
    Owner()->Require<SceneObject>("Canvas")->FindDirectChild("BG")->GetComponent<Image>()->color = color;
}

Routine TestScene132Avatar::_BGColorBlack() {
    _BGColor({0, 0, 0, 1});
    co_await NextFrame();
}

Routine TestScene132Avatar::_BGColorGreen() {
    _BGColor({0.60392f, 0.803921f, 0.196078f, 1});
    co_await NextFrame();
}

Routine TestScene132Avatar::_BGColorRed() {
    _BGColor({0.698039f, 0.086275f, 0.086275f, 1});
    co_await NextFrame();
}

// Switches the common parent; the single guides are switched on one by one in CreateAvatarFrame.
void TestScene132Avatar::_GuideToggle(bool isInteractable) {
    Owner()->Require<SceneObject>("Guides")->SetActive(isInteractable);
}

}  // namespace MrlApp::Tests
