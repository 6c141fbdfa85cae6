#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"
#include "objects/HObjectItem.h"

namespace MrlApp::Parts {

class SpineObject;

// A person: a stack of skeletal parts that play one animation in step. Once done it stands at its parent's origin at
// half scale and plays "standby2", hidden until its owner shows it. Order, colour and flip reach the parts only then.
class HObjectAvatar : public HObjectItem {
public:
    // In objects/HObjectAvatarLoadConfig.h.
    class LoadConfig;

    // Null costumes are the player's own.
    static Handle<HObjectAvatar> CreateInstance(const Handle<SceneObject>& parent, Vec3 pos,
                                                const Ref<UserCostumes>& userCostumes = {});
    // The avatar keeps a copy of the configuration.
    static Handle<HObjectAvatar> CreateInstance(const Handle<SceneObject>& parent, Vec3 pos,
                                                const LoadConfig& loadConfig);

    Routine Initialize() override;
    void Dispose() override;

    // Loading or changing.
    bool IsBusy() const { return _isAvatarChange; }
    // Cross-fades the parts that differ. While it is busy the call is dropped, and the completion with it.
    void ChangeAvatar(const LoadConfig& newAvatarConfig, const Callback<>& avatarChangeComplete = {});

    void SetOrder(int order) override;
    void SetColor(float r, float g, float b) override;
    void SetAlpha(float a) override;
    void Flip(bool isFlip) override;

    // Always from the start.
    void PlayAnimation(const std::string& label, bool loop) override;
    void PlayStop() override;
    void SetPause(bool isPause) override;
    void SetCurrentAnimationTime(float time) override;
    void SetCurrentAnimationEnd() override;

    // The first shown part speaks for all.
    bool IsPlay() const override { return _First()->IsPlay(); }
    bool Pause() const override { return _First()->Pause(); }
    std::string PlayAnimationName() const override { return _First()->PlayAnimationName(); }
    void AddCallbackPlayComplete(const Callback<>& action) override { _First()->AddCallbackPlayComplete(action); }
    void RemoveCallbackPlayComplete() override { _First()->RemoveCallbackPlayComplete(); }
    void RemoveCallbackPlayComplete(const Callback<>& action) override { _First()->RemoveCallbackPlayComplete(action); }
    void AddCallbackEvent(const LabelCallback& action) override { _First()->AddCallbackEvent(action); }
    // A marker of the rig, such as "st_hp" above the head, as its first shown part has it.
    HTransform GetTransform(std::string_view name) override {
        return _First()->GetTransform(name).value_or(HTransform{});
    }
    void RemoveCallbackEvent() override { _First()->RemoveCallbackEvent(); }
    void RemoveCallbackEvent(const LabelCallback& action) override { _First()->RemoveCallbackEvent(action); }

    Handle<BoxCollider> GetCollider() override;
    void UpdateCollider() override {}
    Parts::ShadowType ShadowType() override { return Parts::ShadowType::Size10; }

    // In the order of their loading.
    std::vector<Ref<SpineObject>> SpineObjects;
    Ref<LoadConfig> AvatarConfig;

protected:
    // Starts the load and adds the shadow.
    void Setup(const LoadConfig& loadConfig);
    // Loads every part, and ends done at that place and scale.
    Routine Assemble(Vec3 position, float scale);

private:
    // An inert drawing while there is no part.
    Ref<DrawObject> _First() const;
    Routine _LoadParts(Ref<LoadConfig> parts);
    void _SortParts();
    void _ShowParts();
    Routine _Change(Ref<LoadConfig> next, Callback<> complete);
    Routine _Dress(Ref<LoadConfig> coming, Ref<LoadConfig> leaving);

    bool _isAvatarChange = false;
};

}  // namespace MrlApp::Parts
