#pragma once

#include "common/Prelude.h"

namespace MrlApp::Tests {

// Walks the master data's lookups: an item's operations of one type, by priority, and a quest's tasks.
class TestScene341MasterData : public Component {
public:
    // The sample game's first quest.
    static constexpr int TestQuestId = 1;

private:
    void OnBegin() override;
    Routine _Start();
};

}  // namespace MrlApp::Tests
