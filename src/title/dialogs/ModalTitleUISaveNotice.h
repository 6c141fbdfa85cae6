#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Types {
struct SaveTrouble;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Title {

// One notice about the save: its text, what stands for "#path#" in it (every file set aside, one a line), whether
// it offers to sign in, and the lines that follow the text.
struct SaveNoticeWording {
    int textId;
    std::string path;
    bool offersSignIn;
    std::vector<int> lines = {};

    bool operator==(const SaveNoticeWording&) const = default;
};

// What the title tells of the save, in order: that it cannot be written (the store's reason, which names the
// path), where the stand-in keeps its state instead when the data folder refused that too, then what loading it
// found amiss: the store or the account's spare set aside, then entries set aside and what became of their parts.
// `isRegistered` is whether the account is there now; `isConsentAsked`, whether the terms are to be agreed to again,
// which the last notice then says. `isHeldElsewhere`: the write problem is another program's lock, which the game
// keeps trying to get past.
std::vector<SaveNoticeWording> WordSaveNotices(const SaveTrouble& trouble,
                                               const std::optional<std::string>& writeProblem,
                                               const std::string& standInState, bool isRegistered, bool isConsentAsked,
                                               bool isHeldElsewhere = false);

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
