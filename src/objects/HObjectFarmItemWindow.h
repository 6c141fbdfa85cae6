#pragma once

#include "common/Prelude.h"
#include "objects/HObjectDrawnItem.h"

namespace MrlApp::Parts {

// A second instance of a farm item's figure, which plays "window" above it. The item shows and hides it.
class HObjectFarmItemWindow : public HObjectDrawnItem {
public:
    static Handle<HObjectFarmItemWindow> CreateInstance(const std::string& assetBundleName,
                                                        const std::string& assetName, const Handle<SceneObject>& parent,
                                                        int sortOrder, Vec3 pos);

    Routine Initialize() override;
    // Shows the window too.
    void PlayAnimation(const std::string& label, bool loop) override;

    // These never reach the drawing.
    void Flip(bool isFlip) override { HObjectItem::Flip(isFlip); }
    void SetColor(float r, float g, float b) override { HObjectItem::SetColor(r, g, b); }
    void SetAlpha(float a) override { HObjectItem::SetAlpha(a); }

private:
    std::string _assetBundleName;
    std::string _assetName;
};

}  // namespace MrlApp::Parts
