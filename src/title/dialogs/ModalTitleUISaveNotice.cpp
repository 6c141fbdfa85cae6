#include "title/dialogs/ModalTitleUISaveNotice.h"

#include "data/user/GameUserData.h"
#include "platform/ui/Text.h"
#include "texts/Title.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUISaveNotice);

std::vector<SaveNoticeWording> WordSaveNotices(const SaveTrouble& trouble,
                                               const std::optional<std::string>& writeProblem,
                                               const std::string& standInState, bool isRegistered) {
    using namespace TextLabel;
    std::vector<SaveNoticeWording> notices;
    if (writeProblem) notices.push_back({TITLE_SAVE_UNWRITABLE, *writeProblem, false});
    if (!standInState.empty()) notices.push_back({TITLE_SAVE_STAND_IN_MOVED, standInState, false});
    if (!trouble.IsAny()) return notices;
    const int textId = trouble.setAsideFile ? (isRegistered ? TITLE_SAVE_SET_ASIDE_RESTORED : TITLE_SAVE_SET_ASIDE_LOST)
                       : trouble.spareSetAside ? TITLE_SAVE_SPARE_SET_ASIDE_LOST
                                               : TITLE_SAVE_ACCOUNT_LOST;
    notices.push_back({textId, trouble.setAsideFile.value_or(trouble.spareSetAside.value_or("")), !isRegistered});
    return notices;
}

Routine ModalTitleUISaveNotice::SetUp() {
    Require<Text>("TX_message")->SetText(Strings::Replace(_sceneArg->Message, "\\n", "\n"));
    Require("BTN_login")->SetActive(_sceneArg->OffersSignIn);
    OnClick("BTN_login", DecideSound, Bind(this, [this] { _End(SignIn); }));
    OnClick("BTN_OK", DecideSound, Bind(this, [this] { _End(Ok); }));
    return {};
}

void ModalTitleUISaveNotice::_End(Answer answer) {
    DeleteScene();
    _sceneArg->CloseCallback.CallIfSet(answer);
}

}  // namespace MrlApp::Scenes::Title
