#pragma once

#include "common/Prelude.h"
#include "objects/HObjectDrawnItem.h"

namespace MrlApp::Parts {

// A short skeletal animation, loaded by name. It stays hidden until it is played: wait for IsReady first.
class HObjectEffect : public HObjectDrawnItem {
public:
    static constexpr auto AssetBundlePath = "downloads/common/spines/effect/";
    static constexpr auto BasefidName = "0000/";
    static constexpr auto flieName_ab = ".ab";
    static constexpr auto flieName_Prefab = ".prefab";
    static constexpr auto defAnimeLabel = "anime01";

    // Empty for a name that could lead out of the effects' folder; such an effect is a blank.
    static std::string GetAssetBundleName(const std::string& dataName);

    // The operations that loop from a later start need addExtraData.
    static Handle<HObjectEffect> CreateInstance(const std::string& dataName, const Handle<SceneObject>& parent,
                                                int sortOrder, bool addExtraData = false, Vec3 pos = {});
    static Handle<HObjectEffect> CreateInstance(const std::string& assetBundleName, const std::string& assetName,
                                                const Handle<SceneObject>& parent, int sortOrder, Vec3 pos = {},
                                                bool addExtraData = false);

    Routine Initialize() override;
    void Dispose() override;

    // Unless it loops, the effect hides at the end and can be played again.
    void PlayAnimation(const std::string& label, bool isLoop) override;
    void PlayDefAnimation(bool loop) { PlayAnimation(defAnimeLabel, loop); }
    // Destroys the effect at the end.
    void PlayAnimationOneTime(const std::string& label);
    // `action` gets the events' labels. Without an endAction, the effect is destroyed at the end.
    void PlayAnimationCheckLabel(const std::string& label, const LabelCallback& action,
                                 const Callback<>& endAction = {});
    // These two repeat from that point on, and do not show the effect.
    void PlayAnimationLoopStartPos(const std::string& label, float seconds);
    void PlayAnimationLoopStartPos(const std::string& label, int frames);
    void PlayAnimationAndLoopStart(const std::string& label, int frames);
    void PlayStopAndHide();

    void CallBackAnimeEnd();
    void CallBackAnimeDeleteEnd();
    void CheckLabelEvent(const std::string& label);

    using HObjectDrawnItem::SetScale;
    // Scales the drawing rather than the object.
    void SetScale(float x, float y, float baseScale) { DrawObject->SetScale(x * baseScale, y * baseScale); }

    void StartAnimWait() { IsAnimWait = true; }
    void EndAnimWait() { IsAnimWait = false; }

    bool IsReady = false;
    // For the owner's use only.
    bool IsAnimWait = false;
    LabelCallback labelCheck;

private:
    void OnFrame() override;

    std::string _assetBundleName;
    std::string _assetName;
    bool _addExtraData = false;
};

}  // namespace MrlApp::Parts
