/*
 * Adds the avatar frames and their textures to TestHarness, which supplies the button binding and
 * the busy flag.
 */
#pragma once

#include "debug/TestHarness.h"

namespace Platform {
class Texture;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectAvatar;
}  // namespace MrlApp::Parts

namespace MrlApp::Tests {

// Fifteen avatars side by side, each playing one label under a camera of its own.
class TestScene132Avatar : public TestHarness {
public:
    // Must not exceed the number of labels below, since frame `no` takes entry no - 1.
    static constexpr int FrameCount = 15;
    static inline const std::vector<std::string> _avatarAnimations = {
        "standby1", "standby2", "standby3", "walk1", "water",    "harvest", "remove",  "recover",
        "use1",     "standby4", "walk2",    "use2",  "dictate1", "cheer",   "dictate2"};

    struct AvatarAnmFrame : Object {
        Handle<SceneObject> UITop;
        Handle<SceneObject> TargetCamera;
        Handle<Parts::HObjectAvatar> avatarObj;
    };

    // Where frame `no` stands, from 1.
    static Vec2 FramePosition(int no) { return {(no - 1) * 500.f + 6000, 6000}; }

    // Holds the frames loaded so far, in the order they finished: the size can be below
    // FrameCount, and index 0 need not be frame 1.
    const std::vector<Ref<AvatarAnmFrame>>& Frames() const { return avatarFrames; }

private:
    void OnBegin() override;
    void OnDestroy() override;
    Routine _Start();
    Routine CreateAvatarFrame(Handle<SceneObject> topGO, int no);
    Routine _Reload();
    Routine _BGColorBlack();
    Routine _BGColorGreen();
    Routine _BGColorRed();
    void _BGColor(Color color);
    void _GuideToggle(bool isInteractable);

    std::vector<Ref<AvatarAnmFrame>> avatarFrames;
    // Holds the textures made for cameras that came without one.
    std::vector<Ref<Texture>> _textures;
};

}  // namespace MrlApp::Tests
