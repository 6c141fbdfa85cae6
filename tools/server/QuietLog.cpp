#include "server/QuietLog.h"

#include "common/Prelude.h"

namespace Server {

void QuietLog::Exception(std::exception_ptr error) {
    const auto now = Clock::now();
    if (now - _windowStart >= _limits.window) {
        _windowStart = now;
        _told = 0;
    }
    if (_told >= _limits.burst) {
        ++_heldBack;
        return;
    }
    ++_told;
    if (_heldBack > 0)
        fmt::print(stderr, "stand-in: {} more exceptions were not logged\n", std::exchange(_heldBack, 0));
    Common::Log::Exception(error);
}

}  // namespace Server
