#pragma once

#include "platform/storage/StorageTrouble.h"
#include "title/TitleDialog.h"

namespace MrlApp::Types {
struct SaveTrouble;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Title {

// One notice about the save: its text, what stands for "#path#" in it (every file set aside, one a line), whether
// it offers to sign in, the lines that follow the text, and what stands for "#why#".
struct SaveNoticeWording {
    int textId;
    std::string path;
    bool offersSignIn;
    std::vector<int> lines = {};
    std::optional<int> why = std::nullopt;

    bool operator==(const SaveNoticeWording&) const = default;
};

// The save that is not written: its path, why, and whether it could not even be read.
struct SaveWriteProblem {
    std::string path;
    Platform::StorageTrouble why = Platform::StorageTrouble::Other;
    bool isUnread = false;
};

// What the title tells of the save, in order: that it cannot be read or written (why, in the game's own words, and
// the path), where the stand-in keeps its state instead when the data folder refused that too, then what loading it
// found amiss: the store or the account's spare set aside, then entries set aside and what became of their parts.
// `isRegistered` is whether the account is there now; `isConsentAsked`, whether the terms are to be agreed to again,
// which the last notice then says. Another program's lock has a notice of its own: the game keeps trying to get past.
std::vector<SaveNoticeWording> WordSaveNotices(const SaveTrouble& trouble,
                                               const std::optional<SaveWriteProblem>& writeProblem,
                                               const std::string& standInState, bool isRegistered, bool isConsentAsked);

struct ModalTitleUISaveNoticeArgument : TitleDialogArgument<void(int)> {
    ModalTitleUISaveNoticeArgument(Callback<void(int)> closeCallback, int sortOrder, std::string message,
                                   bool offersSignIn)
        : TitleDialogArgument(std::move(closeCallback), sortOrder),
          Message(std::move(message)),
          OffersSignIn(offersSignIn) {}

    std::string Message;
    bool OffersSignIn;
};

// Tells the player that the save was damaged, where the old file lies, and whether the account came back.
class ModalTitleUISaveNotice : public TitleDialog<ModalTitleUISaveNotice, ModalTitleUISaveNoticeArgument> {
public:
    static constexpr auto SceneName = "modal_title_ui_save_notice";
    static constexpr auto CanvasName = "CV_modal_title_ui_save_notice";
    enum Answer { Ok, SignIn };

    // The callback gets the answer once the dialog has gone.
    static void Create(const Callback<void(int)>& callback, int sortOrder, const std::string& message,
                       bool offersSignIn) {
        Open(callback, sortOrder, message, offersSignIn);
    }

private:
    Routine SetUp() override;
    void _End(Answer answer);
};

}  // namespace MrlApp::Scenes::Title
