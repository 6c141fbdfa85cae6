#pragma once

#include "common/Prelude.h"
#include "data/Position.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master {

// The tutorials. Their codes are the tutorial manager's enumerations, as numbers.
struct MasterTutorials : Object {
// On the canvas, from its top left corner, y downwards.
using TutoPos = Position<float>;

// One step.
struct Pack : Object {
std::int16_t packId = 0;
std::int16_t advanceId = 0;
std::int16_t sceneNo = 0;
int skipAdvanceId = 0;
int pcTutoId = 0;
bool isNextFarmHome = false;
std::int16_t guideType = 0;
std::uint8_t targetType = 0;
std::string targetName;
int targetValue = 0;
bool isTargetTouch = false;
int targetSceneNo = -1;
std::uint8_t iconType = 0;
float iconRotate = 0;
float iconRadius = 0;
TutoPos textPos;
std::string text;
FIELDS(packId, advanceId, sceneNo, skipAdvanceId, pcTutoId, isNextFarmHome, guideType, targetType, targetName, targetValue, isTargetTouch, targetSceneNo, iconType, iconRotate, iconRadius, textPos, text);
};

struct Tutorial : Object {
std::int16_t packId = 0;
std::int16_t advanceLastId = 0;
std::uint8_t wakeupType = 0;
int wakeupValue = 0;
bool isRequire = false;
std::vector<std::uint8_t> unlocks;
std::vector<Ref<Pack>> packs;
FIELDS(packId, advanceLastId, wakeupType, wakeupValue, isRequire, unlocks, packs);
};

std::vector<Ref<Tutorial>> tutorials;
FIELDS(tutorials);
};

}  // namespace MrlApp::Types::Master
