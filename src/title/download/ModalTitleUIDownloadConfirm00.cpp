/*
 * Puts the download's size into the question and turns each of the three buttons into a Yes or No
 * for the close callback. Closing the dialog counts as No, so the caller waiting for an answer
 * gets one whichever button is tapped.
 */
#include "title/download/ModalTitleUIDownloadConfirm00.h"

#include "common/loader/LoadManager.h"
#include "common/loader/LoaderMain.h"
#include "core/ClickEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "texts/Title.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUIDownloadConfirm00);

Routine ModalTitleUIDownloadConfirm00::SetUp() {
    const auto clickEvents = Make<ClickEvents>();
    const auto answerWith = [&](const char* button, int answer, MrlSE sound) {
        // `answer` is copied into the handler, since the helper's parameters are gone by the time
        // of a tap.
        clickEvents->AddClick(0, Require<Button>(button), Bind(this, [this, answer] { return _Answer(answer); }), {},
                              {}, sound);
    };
    answerWith("BTN_hai", Yes, DecideSound);
    answerWith("BTN_iie", No, CloseSound);
    answerWith("BTN_Close", No, CloseSound);

    const std::string size = Format::Float(GameManager::Loader()->Manager()->NewDownloadSize()) + " MB";
    Require<Text>("TX_message")
        ->SetText(Strings::Replace(TitleText(TextLabel::TITLE_DATADOWNLOAD_CONFIRM_TEXT), "#num#", size));
    return {};
}

Routine ModalTitleUIDownloadConfirm00::_Answer(int answer) {
    // The answer goes out first; the dialog itself stays one frame longer before it is deleted.
    _sceneArg->CloseCallback.CallIfSet(answer);
    co_await NextFrame();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Title
