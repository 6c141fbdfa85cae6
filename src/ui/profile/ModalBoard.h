#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {
struct BoardMessages;
}

namespace MrlApp::Parts::UI {

// A player's message board, to read and write on.
class ModalBoard {
public:
    // `actionEnd` gets the page of messages last shown; null when there was none.
    static void Create(const Callback<void(Ref<BoardMessages>)>& actionEnd, int sortOrder, const std::string& memberId);
};

}  // namespace MrlApp::Parts::UI
