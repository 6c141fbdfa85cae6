#include "title/dialogs/ModalMaintenance00.h"

#include "core/ClickEvents.h"
#include "core/dialogs/ModalWebview.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/GameType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalMaintenance00);

Routine ModalMaintenance00::SetUp() {
    const auto clickEvents = Make<ClickEvents>();
    clickEvents->AddClick(0, Require<Button>("BTN_OK"), Bind(this, &ModalMaintenance00::_OnClose));
    clickEvents->AddClick(0, Find<Button>("BTN_notice"), Bind(this, &ModalMaintenance00::_OnNotice));
    Require<Text>("TX_message")->SetText(Strings::Replace(_sceneArg->Message, "\\n", "\n"));
    Require("IMG_title_version")->SetActive(_sceneArg->Type == MaintenaceType::VersionUp);
    Require("IMG_title")->SetActive(_sceneArg->Type == MaintenaceType::Maintenace);
    // A word said over the notice, as that no browser opened for the update, stands clear of its window: over it, it
    // lay across the notice's picture and lines.
    UI::UICommonMessage::KeepInSight(this, [dialog = Handle<ModalMaintenance00>(this)] {
        std::optional<UI::WordSight> sight;
        if (!dialog) return sight;
        sight.emplace();
        sight->Keep(dialog->Require("Window").Get());
        // The buttons hang below the window's frame.
        sight->Keep(dialog->Require<Button>("BTN_OK")->Owner().Get());
        if (const auto notice = dialog->Find<Button>("BTN_notice")) sight->Keep(notice->Owner().Get());
        return sight;
    });
    return {};
}

Routine ModalMaintenance00::_OnClose() {
    co_await NextFrame();
    _sceneArg->CloseCallback.CallIfSet();
    DeleteScene();
}

Routine ModalMaintenance00::_OnNotice() {
    co_await NextFrame();
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    UI::ModalWebview::Create(GameType::UrlInfomation, closed->EndModal(), NextOrder());
    co_await closed;
}

}  // namespace MrlApp::Scenes::Title
