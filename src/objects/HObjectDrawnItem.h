#pragma once

#include "common/Prelude.h"
#include "objects/HObjectItem.h"

namespace MrlApp::Parts {

class LoadUnitTemplate;

// An item that draws through one back end. Order, colour and flip are stored, and reach the back end once the item is
// done. The animation operations go straight to it, and do nothing while there is none.
class HObjectDrawnItem : public HObjectItem {
public:
    // Null until it has loaded, and after Dispose.
    Ref<Parts::DrawObject> DrawObject;

    void Dispose() override;

    void Flip(bool isFlip) override;
    void SetOrder(int order) override;
    void SetColor(float r, float g, float b) override;
    void SetAlpha(float a) override;

    void PlayAnimation(const std::string& label, bool loop) override;
    void PlayStop() override;
    bool IsPlay() const override { return DrawObject && DrawObject->IsPlay(); }
    bool Pause() const override { return DrawObject && DrawObject->Pause(); }
    void SetPause(bool isPause) override;
    void SetCurrentAnimationTime(float time) override;
    void SetCurrentAnimationEnd() override;
    std::string PlayAnimationName() const override { return DrawObject ? DrawObject->PlayAnimationName() : ""; }
    void SetTimeScale(float scale) override;

    void AddCallbackPlayComplete(const Callback<>& action) override;
    void RemoveCallbackPlayComplete() override;
    void RemoveCallbackPlayComplete(const Callback<>& action) override;
    void AddCallbackEvent(const LabelCallback& action) override;
    void RemoveCallbackEvent() override;
    void RemoveCallbackEvent(const LabelCallback& action) override;

protected:
    // A back end, and the routine that makes it ready below the item's object.
    struct Loading {
        Ref<Parts::DrawObject> drawing;
        Routine routine;
    };

    Loading LoadSkeletal(const Ref<LoadUnitTemplate>& unit, bool addExtraData = false) const;
    Loading LoadPacked(const Ref<LoadUnitTemplate>& unit, int resNo, bool isFlip = false) const;
    bool IsDrawn() const { return _isDone && DrawObject; }
    // Plays the sounds that an animation's event names.
    static void PlayLabelSound(const std::string& label);
};

}  // namespace MrlApp::Parts
