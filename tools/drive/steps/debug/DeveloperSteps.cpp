// The developer start, which no player's game takes.

#include "drive/Journey.h"
#include "platform/device/Settings.h"

namespace Drive {

namespace {

const StepDefinition Steps[] = {
    {"developer-start", [](Journey&, Arguments&) { Platform::Settings::Current().developer = true; }},
};

}  // namespace

}  // namespace Drive
