#pragma once

#include "common/Prelude.h"
#include "data/Position.h"
#include "data/enums/TutorialEnums.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master {

struct MasterTutorials : Object {
    // On the canvas, from its top left corner, y downwards.
    using TutoPos = Position<float>;

    // One step.
    struct Pack : Object {
        std::int16_t packId = 0;
        std::int16_t advanceId = 0;
        Parts::Tutorial::SceneNo sceneNo{};
        // From 1: a start that finds the progress on this step goes on with that one.
        int skipAdvanceId = 0;
        // From 1: the step is reported to the server under this number.
        int pcTutoId = 0;
        bool isNextFarmHome = false;
        Parts::Tutorial::GuideType guideType{};
        Parts::Tutorial::TargetType targetType{};
        std::string targetName;
        int targetValue = 0;
        bool isTargetTouch = false;
        // Unless negative: the step ends when this SceneNo is reported.
        int targetSceneNo = -1;
        Parts::Tutorial::IconType iconType{};
        float iconRotate = 0;
        float iconRadius = 0;
        TutoPos textPos;
        std::string text;
        FIELDS(packId, advanceId, sceneNo, skipAdvanceId, pcTutoId, isNextFarmHome, guideType, targetType, targetName,
               targetValue, isTargetTouch, targetSceneNo, iconType, iconRotate, iconRadius, textPos, text);
    };

    struct Tutorial : Object {
        std::int16_t packId = 0;
        std::int16_t advanceLastId = 0;
        Parts::Tutorial::WakeupType wakeupType{};
        // A SceneNo, or a quest id.
        int wakeupValue = 0;
        bool isRequire = false;
        std::vector<Parts::Tutorial::LockNo> unlocks;
        std::vector<Ref<Pack>> packs;
        FIELDS(packId, advanceLastId, wakeupType, wakeupValue, isRequire, unlocks, packs);
    };

    std::vector<Ref<Tutorial>> tutorials;
    FIELDS(tutorials);
};

}  // namespace MrlApp::Types::Master
