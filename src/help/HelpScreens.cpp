/*
 * Puts the help list behind a Registry key, so callers need only core/Screens.h.
 */
#include "core/Screens.h"
#include "help/HelpModalList.h"

namespace MrlApp {

void RegisterHelpScreens() {
    Registry::Fill(Keys::OpenHelp, [](HelpId startId, Callback<> action, int sortOrder) {
        HelpModalList::Create(startId, action, sortOrder);
    });
}

}  // namespace MrlApp
