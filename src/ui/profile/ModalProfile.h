#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts::UI {

// The player's own profile.
class ModalProfile {
public:
    enum class ResultType { Close, Put, Use, Delete, SubFarm };

    // `actionEnd` gets a ModalProfileArgment.
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);
};

struct ModalProfileArgment : SceneArgument {
    // What the dialog asks of its opener.
    ModalProfile::ResultType Result = ModalProfile::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
