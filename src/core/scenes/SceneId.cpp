/*
 * Turns scene ids into scene names and tells which scenes decide themselves when the fade-in may
 * begin.
 */
#include "core/scenes/SceneId.h"

namespace MrlApp::Scenes::ScenesType {

// Uses the id as an index, so the enum's values must run from 0 without gaps.
std::string GetSceneName(SceneId sceneId) { return EnumInfo::Of<SceneId>().Members().at(ToInt(sceneId)).name; }

bool IsSceneInStart(SceneId sceneId) {
    static constexpr std::array InStart{SceneId::SceneTitle,    SceneId::SceneInit,    SceneId::SceneFarm,
                                        SceneId::SceneMoveFarm, SceneId::SceneExplore, SceneId::SceneDownload};
    return std::ranges::find(InStart, sceneId) != InStart.end();
}

}  // namespace MrlApp::Scenes::ScenesType
