#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts::UI {

// The profile of the player whose farm is shown.
class ModalProfileOther {
public:
    enum class ResultType { Close, Put, Use, Delete, SubFarm };

    // `actionEnd` gets a ModalProfileOtherArgment.
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);
};

struct ModalProfileOtherArgment : SceneArgument {
    // What the dialog asks of its opener.
    ModalProfileOther::ResultType Result = ModalProfileOther::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
