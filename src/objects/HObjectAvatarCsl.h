#pragma once

#include "common/Prelude.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Parts {

// The player's avatar, small, on an island's map of check points.
class HObjectAvatarCsl : public HObjectAvatar {
public:
    static constexpr float AvatarCslInitYPos = -6;
    static constexpr float AvatarCslBasePosX = 5000;
    static constexpr float AvatarCslBasePosY = 5012;

    static Handle<HObjectAvatarCsl> CreateInstance(const Handle<SceneObject>& parent, Vec3 pos);
    // Activates the object of the one made last.
    static void ShowObject();

    Routine Initialize() override;
    // Drops it onto its spot with a bounce, once it is done.
    Routine AvatarPutAction();

private:
    static inline Handle<SceneObject> _avatarObj;
};

}  // namespace MrlApp::Parts
