#pragma once

#include <string>
#include <vector>

#include "platform/base/Listeners.h"

// Escape as desktop dialogs answer it: it presses the close or back button of the front-most screen, as a tap would,
// and only one that a tap would reach. While a field is being edited it only ends the edit.
namespace Platform::EscapeKey {

// The object names of such buttons, the preferred first; "Canvas/Button" names one only on the canvas of that name.
// The first call starts listening.
void SetButtonNames(std::vector<std::string> names);
// What Escape does; false when nothing took it.
bool Press();
// Told when the key found no such button to press (and no field was being edited), so that what covers the screen
// without one, as a guide that waits for a tap on what it points at, can answer it rather than leave it unanswered.
inline Listeners<> onUnanswered;

}  // namespace Platform::EscapeKey
