#include "title/dialogs/ModalTitleUISaveNotice.h"

#include "data/user/GameUserData.h"
#include "platform/ui/Text.h"
#include "texts/Title.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUISaveNotice);

namespace {

// The separator is a backslash and an n as two characters, the pair that SetUp turns into a real
// line break. An empty list gives an empty string.
std::string OneALine(const std::vector<std::string>& paths) { return fmt::format("{}", fmt::join(paths, "\\n")); }

// What became of the part whose entry was set aside. The version's loss shows as the consent asked again.
std::optional<int> ResetLine(const std::string& key, bool isRegistered) {
    using namespace TextLabel;
    // No value means that the entry gets no line at all, while a key not named here gets the
    // general one.
    if (key == GameUserData::DataKeyVersion) return std::nullopt;
    if (key == GameUserData::DataKeyOption) return TITLE_SAVE_RESET_OPTION;
    if (key == GameUserData::DataKeyExplore) return TITLE_SAVE_RESET_EXPLORE;
    if (key == GameUserData::DataKeyAccount) {
        return isRegistered ? TITLE_SAVE_RESET_ACCOUNT_RESTORED : TITLE_SAVE_RESET_ACCOUNT_LOST;
    }
    return TITLE_SAVE_RESET_OTHER;
}

int WhyLine(Platform::StorageTrouble why) {
    using namespace TextLabel;
    using enum Platform::StorageTrouble;
    // Without a default case, a compiler can warn when a new kind of trouble is not handled. Other
    // falls through to the general line below.
    switch (why) {
        case Full: return TITLE_SAVE_WHY_FULL;
        case NoPermission: return TITLE_SAVE_WHY_NO_PERMISSION;
        case ReadOnly: return TITLE_SAVE_WHY_READ_ONLY;
        case Held: return TITLE_SAVE_WHY_HELD;
        case Gone: return TITLE_SAVE_WHY_GONE;
        case Other: break;
    }
    return TITLE_SAVE_WHY_OTHER;
}

// A save that cannot even be read is no damage: its files stay, and nothing is written until it can be read.
SaveNoticeWording WordWriteProblem(const SaveWriteProblem& problem) {
    using namespace TextLabel;
    // Tested first: a save that is both unread and held gets the unreadable wording, with the held
    // reason as its extra line.
    if (problem.isUnread) return {TITLE_SAVE_UNREADABLE, problem.path, false, {}, WhyLine(problem.why)};
    // Held has a wording of its own, so no reason is added.
    if (problem.why == Platform::StorageTrouble::Held) return {TITLE_SAVE_HELD_ELSEWHERE, problem.path, false};
    return {TITLE_SAVE_UNWRITABLE, problem.path, false, {}, WhyLine(problem.why)};
}

}  // namespace

std::vector<SaveNoticeWording> WordSaveNotices(const SaveTrouble& trouble,
                                               const std::optional<SaveWriteProblem>& writeProblem,
                                               const std::string& standInState, bool isRegistered,
                                               bool isConsentAsked) {
    using namespace TextLabel;
    std::vector<SaveNoticeWording> notices;
    if (writeProblem) notices.push_back(WordWriteProblem(*writeProblem));
    if (!standInState.empty()) notices.push_back({TITLE_SAVE_STAND_IN_MOVED, standInState, false});
    // Without trouble from loading the consent line is left out too, even if consent is asked.
    if (!trouble.IsAny()) return notices;
    const size_t notWhatLoadingFound = notices.size();

    const bool isAccountEntryAside = std::ranges::any_of(
        trouble.entriesSetAside, [](const auto& entry) { return entry.first == GameUserData::DataKeyAccount; });
    // A lost account whose entry was set aside is told in the entries notice below, so it raises
    // no notice here by itself.
    if (trouble.setAsideFile || trouble.spareSetAside || (trouble.isAccountLost && !isAccountEntryAside)) {
        // The main file decides first: for a registered player it reads as restored, whatever
        // became of the spare. With only the spare set aside, the account's loss picks the text.
        // With neither, the condition above leaves only a lost account.
        const int textId = trouble.setAsideFile    ? (isRegistered            ? TITLE_SAVE_SET_ASIDE_RESTORED
                                                      : trouble.spareSetAside ? TITLE_SAVE_BOTH_SET_ASIDE_LOST
                                                                              : TITLE_SAVE_SET_ASIDE_LOST)
                           : trouble.spareSetAside ? (trouble.isAccountLost ? TITLE_SAVE_SPARE_SET_ASIDE_LOST
                                                                            : TITLE_SAVE_SPARE_SET_ASIDE_KEPT)
                                                   : TITLE_SAVE_ACCOUNT_LOST;
        std::vector<std::string> paths;
        // The main file's path comes before the spare's; with neither, the notice has an empty
        // path.
        for (const auto& path : {trouble.setAsideFile, trouble.spareSetAside}) {
            if (path) paths.push_back(*path);
        }
        notices.push_back({textId, OneALine(paths), !isRegistered});
    }
    if (!trouble.entriesSetAside.empty()) {
        SaveNoticeWording notice{TITLE_SAVE_ENTRIES_SET_ASIDE, "", isAccountEntryAside && !isRegistered};
        std::vector<std::string> paths;
        for (const auto& [key, path] : trouble.entriesSetAside) {
            paths.push_back(path);
            const auto line = ResetLine(key, isRegistered);
            // Each line appears once. Two entries with unnamed keys share the general line, though
            // both of their paths are listed.
            if (line && std::ranges::find(notice.lines, *line) == notice.lines.end()) notice.lines.push_back(*line);
        }
        notice.path = OneALine(paths);
        notices.push_back(std::move(notice));
    }
    // The line goes on the last notice, and only if loading added one, as the earlier kinds do not
    // explain why consent is asked again.
    if (isConsentAsked && notices.size() > notWhatLoadingFound) {
        notices.back().lines.push_back(TITLE_SAVE_AGREE_AGAIN);
    }
    return notices;
}

Routine ModalTitleUISaveNotice::SetUp() {
    Require<Text>("TX_message")->SetText(Strings::Replace(_sceneArg->Message, "\\n", "\n"));
    // Without the offer, OK is the only answer wired to a visible button here.
    Require("BTN_login")->SetActive(_sceneArg->OffersSignIn);
    OnClick("BTN_login", DecideSound, Bind(this, [this] { _End(SignIn); }));
    OnClick("BTN_OK", DecideSound, Bind(this, [this] { _End(Ok); }));
    return {};
}

void ModalTitleUISaveNotice::_End(Answer answer) {
    // The dialog is told to go before the callback runs, so whatever the callback opens comes
    // after it.
    DeleteScene();
    _sceneArg->CloseCallback.CallIfSet(answer);
}

}  // namespace MrlApp::Scenes::Title
