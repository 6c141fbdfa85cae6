#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts {

// The argument of a list screen that hands over to a farm mode, and reopens where it was afterwards.
struct IReturnListData : SceneArgument {
    virtual int GetPage() const = 0;
};

// Reopens such a screen. The handler, which may be null, runs when that screen closes again.
using ReturnListAction = Callback<void(Ref<IReturnListData>, SceneArgument::Handler)>;

}  // namespace MrlApp::Parts
