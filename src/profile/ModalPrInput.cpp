/*
 * Lets the player type a profile comment and sends it to the server. OnStart wires the two
 * buttons; the send button goes through _SendEditPR, which turns away an empty text, to
 * UpdateProfile, which waits for the answer and ends by closing the scene. _isSending and
 * _isClosed keep both buttons quiet once a send or the closing has begun.
 */
#include "profile/ModalPrInput.h"

#include "actions/ProfileActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalPrInput);

void ModalPrInput::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalPrInputArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalPrInput>(argument);
}

Routine ModalPrInput::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalPrInputArgment>();
    if (!_sceneArg) co_return;
    _EndCallback = _sceneArg->CallbackEnd;
    // A SortOrder of 10 from Create gives 12 here; the background goes to 11 and messages to 14,
    // above this box.
    _sortOrder = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    const auto window = canvas->Require("Window");

    window->Require<Button>("BTN_Close")->onClick.Add(this, Bind(this, [this] {
                                                          if (_isSending || _isClosed) return;
                                                          GameManager::PlaySE(MrlSE::se0002);
                                                          _SceneDelete(Bind(
                                                              this, [this] { _sceneArg->Result = ResultType::Close; }));
                                                      }));
    window->Require<Button>("BTN_kettei")->onClick.Add(this, Bind(this, [this] {
                                                           if (_isSending || _isClosed) return;
                                                           GameManager::PlaySE(MrlSE::se0000);
                                                           _SendEditPR();
                                                       }));
    _input = window->Require<InputField>("IF_InputBG");
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

void ModalPrInput::_SendEditPR() {
    const std::string text = _input->GetText();
    // Only a text of no characters is stopped here; a single space passes and is sent. _isSending
    // is still false, so the player can type and try again.
    if (text.empty()) {
        UICommonMessage::Create(Localize("コメントを書いてから保存してください。"), {}, _sortOrder + 2);
        return;
    }
    // Raised before the routine starts, so taps during the wait are ignored. It is not lowered
    // again, because UpdateProfile ends in _SceneDelete.
    _isSending = true;
    StartRoutine(this, UpdateProfile(text));
}

// Takes the text by value: _SendEditPR returns while the request is still under way, and a
// reference to its local string would dangle.
Routine ModalPrInput::UpdateProfile(std::string text) {
    const auto action = Make<ActionUserProfileUpdate>(text);
    co_await action->ASyncExecute();
    if (!action->Result->IsOk())
        ModalCommon::Create(action->Result->Message, {}, false, _sortOrder + 2);
    else  // The box just closes on the comment as typed: the word says it was kept.
        UICommonMessage::Create(Localize("コメントを保存しました。"), {}, _sortOrder + 2);
    GameManager::UserData->Profile->comment = action->GetResultComment();
    // Runs while the scene still exists and passes null, so a handler given to Create must accept
    // a null argument.
    _EndCallback.CallIfSet(nullptr);
    _SceneDelete({});
}

// The action runs after DeleteScene, and only on the first call. The close button uses it to set
// the result; a send passes none, so Result keeps its default, Close.
void ModalPrInput::_SceneDelete(const Callback<>& action) {
    if (std::exchange(_isClosed, true)) return;
    GameManager::SetBackTransBG(false);
    DeleteScene();
    action.CallIfSet();
}

}  // namespace MrlApp::Parts::UI
