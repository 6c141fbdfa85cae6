#pragma once

// The result dialog lives beside the choice.
#include "companions/skill/OtModalSkillSelect.h"
