#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Notice {

// The queue of notices for the player.
class NoticeChecker : public Component {
public:
    // True adds a pause, false lifts one.
    void SetWait(bool isWait);
    // Empties the queue and leaves it paused.
    void ClearNotice();

private:
    bool _isWait = true;
    int _waitCounter = 0;
};

}  // namespace MrlApp::Scenes::Notice
