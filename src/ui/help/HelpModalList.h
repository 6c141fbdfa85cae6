#pragma once

#include "common/Prelude.h"
#include "ui/help/HelpId.h"

namespace MrlApp::Scenes::Global {

class HelpModalList {
public:
    // `action` runs when the list closes.
    static void Create(HelpId startId, const Callback<>& action, int sortOrder);
};

}  // namespace MrlApp::Scenes::Global
