#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

// What the features' notice openers share: a dialog shown and waited for until it closes.
namespace MrlApp::Scenes::Notice {

using EndHandler = const SceneArgument::Handler&;

// `open` gets the end callback for its dialog.
Routine ShowDialog(Callback<void(EndHandler)> open);

}  // namespace MrlApp::Scenes::Notice
