/*
 * Leads from a tap on the title into the game. The first tap plays the menu state, and a tap in
 * that state goes on: an account that is not registered or has no name gets its dialog first.
 * GameStart then asks about the download, lets a new player choose an avatar, and enters the game.
 */
#include "actions/VersionActions.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "myhome/avatar/TutorialAvatar.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "title/TitleUITop.h"
#include "title/account/ModalGamestart01.h"
#include "title/account/ModalNicknameInput00.h"
#include "title/download/ModalTitleUIDownload.h"
#include "title/download/SceneDownload.h"
#include "tutorial/ModalTutorial01.h"
#include "tutorial/ModalTutorial02.h"
#include "tutorial/ModalTutorial03.h"

namespace MrlApp::Scenes::Title {

namespace {

constexpr auto MenuState = "title_top_on";
constexpr int DialogOrder = UISortOrder::MainMenuOnModal;
constexpr int NicknameOrder = DialogOrder + 2;

// Opens the dialog; what it answers is the IntArgument of the wait.
template <class Dialog>
Ref<UI::UIUtility::WaitProcedure> Ask() {
    // Returned without being awaited: the caller must co_await it before reading the answer.
    auto answer = UI::UIUtility::CreateWaitProcedure();
    Dialog::Create(answer->EndInt(), DialogOrder);
    return answer;
}

Routine ChooseAvatar() {
    using namespace Tutorial;
    constexpr int Back = 0;
    // Going back from the outfit or the confirmation starts again at the first dialog. Only the
    // Custom type passes through the outfit; other types go straight to the confirmation.
    for (;;) {
        const auto type = Ask<ModalTutorial01>();
        co_await type;
        if (type->IntArgument() == ToInt(ModalTutorial01::SelectAvatarType::Custom)) {
            const auto outfit = Ask<ModalTutorial02>();
            co_await outfit;
            if (outfit->IntArgument() == Back) continue;
        }
        const auto confirmation = Ask<ModalTutorial03>();
        co_await confirmation;
        if (confirmation->IntArgument() != Back) break;
    }
    TutorialAvatar::ResetTutorialAvatarData();
}

}  // namespace

void TitleUITop::_OnTitleTap() {
    if (_Anim->IsState(MenuState)) return _GotoGame();
    for (const auto& animator : {_Anim, _AnimBtn, _AnimVersion}) animator->Play(MenuState);
}

void TitleUITop::_GotoGame() {
    const auto account = GameManager::UserData->Account;
    if (_updateInfos->isUpdateApp) {
        _OpenVersionUp();
    } else if (!account->IsRegistUser()) {
        const auto onClose = Bind(this, [this](int result) {
            // Any other result leaves the player on the title.
            if (result == ModalGamestart01::AccountCreated) _StartNewAccount();
        });
        ModalGamestart01::Create(onClose, DialogOrder);
    } else if (account->is_name == 0) {
        ModalNicknameInput00::Create(Bind(this, [this](const std::string&) { _StartNewAccount(); }), NicknameOrder,
                                     false);
    } else {
        StartRoutine(this, GameStart(false));
    }
}

Routine TitleUITop::GameStart(bool isNewAccount) {
    // Off while the download dialog is up, so that another tap cannot start a second run. It comes
    // back only if the dialog ends with anything but Ok.
    StartBtn->onClick.Remove(Bind(this, &TitleUITop::_OnTitleTap));
    const auto download = Ask<ModalTitleUIDownload>();
    co_await download;
    if (download->IntArgument() != ToInt(ModalTitleUIDownload::Result::Ok)) {
        StartBtn->onClick.Add(Bind(this, &TitleUITop::_OnTitleTap));
        co_return;
    }
    // A new player who left at the download, or during it, has still to choose.
    const auto account = GameManager::UserData->Account;
    if (isNewAccount || account->isLookToChoose) {
        co_await ChooseAvatar();
        // Cleared only after the choice is complete, so a player who leaves halfway is asked again
        // next time.
        account->isLookToChoose = false;
        account->SetModify();
        GameUserData::SaveAccount(account);
    }
    co_await SceneDownload::EnterGame();
}

}  // namespace MrlApp::Scenes::Title
