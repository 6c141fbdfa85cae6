/*
 * Puts a small figure of the player on the map, with its own scale and depth, and animates its
 * landing frame by frame.
 */
#include "objects/HObjectAvatarCsl.h"

#include "core/GameManager.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "objects/HObjectAvatarLoadConfig.h"

namespace MrlApp::Parts {

namespace {

constexpr float MapScale = 0.18f;
constexpr float MapDepth = 1;
// For each leg of the bounce, the frames after its first.
constexpr int BounceSteps[]{4, 2, 2, 1, 1};

}  // namespace

Handle<HObjectAvatarCsl> HObjectAvatarCsl::CreateInstance(const Handle<SceneObject>& parent, Vec3 pos) {
    const auto avatar = CreateObject<HObjectAvatarCsl>("avatarCsl", parent, pos);
    avatar->Setup(LoadConfig(GameManager::UserData->Costume, false));
    _avatarObj = avatar->Owner();
    return avatar;
}

void HObjectAvatarCsl::ShowObject() {
    if (_avatarObj) _avatarObj->SetActive(true);
}

Routine HObjectAvatarCsl::Initialize() { return Assemble({0, AvatarCslInitYPos, MapDepth}, MapScale); }

Routine HObjectAvatarCsl::AvatarPutAction() {
    // Assemble sets the position as it finishes, so a bounce begun earlier would be overwritten.
    co_await Until([this] { return IsDone(); });
    float speed = -1, offset = AvatarCslInitYPos;
    for (const int steps : BounceSteps) {
        for (int step = 0; step <= steps; ++step) {
            Owner()->SetLocalPosition(Vec3(AvatarCslBasePosX, AvatarCslBasePosY + offset, MapDepth));
            co_await NextFrame();
            offset += speed;
        }
        // The offsets run -6 to -10, -11 to -9, -8 to -10, -11 to -10 and -9 to -10. It comes to
        // rest after fifteen frames at y 5012 - 10 = 5002.
        speed = -speed;
    }
}

}  // namespace MrlApp::Parts
