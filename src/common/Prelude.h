#pragma once

// What nearly every game source needs; it is also the game's precompiled header.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Listeners.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Random.h"
#include "platform/base/Record.h"
#include "platform/base/Routine.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Common {
using namespace Platform;
}  // namespace Common

// Inside MrlApp the layer, the records, the shared parts and the global hub need no prefix.
namespace MrlApp {

namespace Types {}
namespace Parts {}
namespace Scenes::Global {}

using namespace Platform;
using namespace Types;
using namespace Parts;
using namespace Scenes::Global;

}  // namespace MrlApp
