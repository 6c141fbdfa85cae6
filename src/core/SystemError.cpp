/*
 * Shows system error dialogs without losing those that arrive while another is up. Each public
 * function wraps the creation of its dialog in a callback, which ShowInTurn calls again and again
 * until it returns true. No queue is kept, so requests that wait together each retry on their own.
 */
#include "core/SystemError.h"

#include "api/SceneSystemErrorConfirm.h"
#include "common/Localize.h"

namespace MrlApp::Scenes::Global::SystemError {

namespace {

using Dialog = SceneSystemErrorConfirm;

// A dialog's button action runs only after its scene has gone.
constexpr int ButtonActionFrames = 3;

// `show` returns true once its dialog is up or no longer needed; it is tried before any wait.
Routine ShowInTurn(Callback<bool()> show) {
    while (!show()) {
        co_await Until([] { return !Dialog::UrgentSceneArgument; });
        co_await Frames(ButtonActionFrames);
        // Checked after the frames above, since the closed dialog's button action may itself have
        // begun a restart.
        co_await Until([] { return !GameManager::IsTitleRestarting; });
    }
}

}  // namespace

void Tell(const Handle<Object>& owner, const std::string& message, const Callback<>& okAction) {
    // Captures copies, as the routine can outlast the caller's references.
    StartRoutine(owner, ShowInTurn([=] { return Dialog::CreateOneButton(message, "OK", okAction); }));
}

void Ask(const Handle<Object>& owner, const std::string& message, const Callback<>& yesAction,
         const Callback<>& noAction) {
    StartRoutine(owner, ShowInTurn([=] {
                     return Dialog::CreateTwoButton(message, Localize("はい"), Localize("いいえ"), yesAction, noAction);
                 }));
}

void ReturnToTitle(const std::string& detail, const std::string& report) {
    // The exchange raises the flag as it tests it, so a second failure before it is cleared adds
    // no dialog; during a restart it stays untouched.
    if (GameManager::IsTitleRestarting || std::exchange(GameManager::IsSystemErrorHandling, true)) return;
    const std::string body =
        (detail.empty() ? "" : detail + "\n") + Localize("\nエラーが発生しました\nタイトルに戻ります\n");
    StartRoutine(GameManager::Instance(), ShowInTurn([=] {
                     // A restart in the meantime has dealt with it.
                     if (!GameManager::IsSystemErrorHandling) return true;
                     return Dialog::CreateOneButton(body, Localize("タイトルへ"), &GameManager::RestartToTitle, {},
                                                    Dialog::ExType::ClientError, report);
                 }));
}

}  // namespace MrlApp::Scenes::Global::SystemError
