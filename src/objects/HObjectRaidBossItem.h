#pragma once

#include "common/Prelude.h"
#include "objects/HObjectExploreItem.h"

namespace MrlApp::Parts {

// The boss of a raid. Its drawing is the raid master's resource; scale, anchors and shadow are those of its item.
class HObjectRaidBossItem : public HObjectExploreItem {
public:
    static Handle<HObjectRaidBossItem> CreateInstance(const Ref<UserRaidboss>& raidBoss,
                                                      const Handle<SceneObject>& parent, Vec3 pos);
    // The object of the boss made last.
    static Handle<SceneObject> GetDestoryObject() { return _destoryObj; }
    static void ClearDestoryObject() { _destoryObj = nullptr; }

    Routine Initialize() override;

    Ref<FarmItem> MItem() override;
    Ref<FarmItemResource> Res() override;
    Parts::ShadowType ShadowType() override { return HObjectFarmItem::ShadowType(); }

    // These are the drawing's alone: nothing is stored, and the shadow, icons and gauge stay as they are.
    int Order() const override { return DrawObject ? DrawObject->Order() : 0; }
    void SetOrder(int order) override;
    void SetColor(float r, float g, float b) override;
    void SetAlpha(float a) override;

    HTransform GetTransform(std::string_view name) override;
    // Always from the start.
    void PlayAnimation(const std::string& label, bool loop) override;
    // The sound only: nothing is collected.
    void CallLabelEvent(const std::string& label) override { PlayLabelSound(label); }

private:
    static inline Handle<SceneObject> _destoryObj;

    Ref<UserRaidboss> _raidBossInfo;
};

}  // namespace MrlApp::Parts
