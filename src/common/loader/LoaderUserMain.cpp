/*
 * The default URL fetch waits one frame and leaves IsError alone.
 */
#include "common/loader/LoaderUserMain.h"

namespace Common::Loader {

Routine LoaderUserMain::GetStartUrl() { co_await NextFrame(); }

}  // namespace Common::Loader
