#include "server/LargeRequests.h"

namespace Server {

void LargeRequests::Began() {
    const std::scoped_lock lock(_mutex);
    ++_answering;
}

void LargeRequests::Ended(Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    --_answering;
    _lastEnded = now;
}

bool LargeRequests::TakeHandBack(Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    if (_answering > 0 || !_lastEnded || now - *_lastEnded < _settling) return false;
    _lastEnded.reset();
    return true;
}

}  // namespace Server
