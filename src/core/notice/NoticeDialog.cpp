/*
 * Passes the opener an end callback, then suspends on the wait procedure that supplied it.
 */
#include "core/notice/NoticeDialog.h"

#include "core/dialogs/UIUtility.h"

namespace MrlApp::Scenes::Notice {

Routine ShowDialog(Callback<void(EndHandler)> open) {
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    open(closed->EndModal());
    co_await closed;
}

}  // namespace MrlApp::Scenes::Notice
