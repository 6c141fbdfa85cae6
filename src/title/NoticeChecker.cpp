/*
 * Counts overlapping pauses, never below zero; clearing sets the flag with the count at zero, so
 * one lift ends it.
 */
#include "title/NoticeChecker.h"

namespace MrlApp::Scenes::Notice {

REGISTER_COMPONENT(NoticeChecker);

void NoticeChecker::SetWait(bool isWait) {
    _waitCounter = std::max(0, _waitCounter + (isWait ? 1 : -1));
    _isWait = _waitCounter > 0;
}

void NoticeChecker::ClearNotice() {
    _waitCounter = 0;
    _isWait = true;
}

}  // namespace MrlApp::Scenes::Notice
