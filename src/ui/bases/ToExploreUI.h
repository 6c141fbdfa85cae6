#pragma once

#include "core/scenes/SceneRoot.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Explore {

// The base of full screens. A derived one that overrides OnEnable or OnDisable calls these.
class ToExploreUI : public SceneRoot, public ScreenOperations {
public:
    ToExploreUI() : ScreenOperations(static_cast<Component&>(*this)) {}

    // Says "tap" for "click".
    std::string GetGameText(int textKeyNo, int no = fst) const override;
    std::int64_t GetUnixNowTime() const override { return Clock::UnixSeconds(); }

protected:
    void OnEnable() override { OnScreenEnable(); }
    void OnDisable() override { OnScreenDisable(); }
};

}  // namespace MrlApp::Scenes::Explore
