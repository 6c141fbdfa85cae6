/*
 * Registers HitCheck, whose flag follows the pointer's enter and exit events.
 */
#include "common/effects/HitCheck.h"

namespace Common::UI {

REGISTER_COMPONENT(HitCheck);

}  // namespace Common::UI
