/*
 * Shows the system error dialog as a scene of its own, with one or two buttons. Create keeps the
 * argument in the static UrgentSceneArgument and loads the scene; PreStart hands it over, and
 * OnStart fills in the texts, wires the buttons, waits for the error report and then enables the
 * buttons. A press clears the static, unloads the scene and runs the chosen action last. As long
 * as the static is set, Create turns further dialogs away.
 */
#include "api/SceneSystemErrorConfirm.h"

#include "api/GameAPIOperation.h"
#include "api/GameAPIUtility.h"
#include "core/scenes/SceneInit.h"
#include "data/response/ResponseBase.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "platform/base/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Global {

REGISTER_COMPONENT(SceneSystemErrorConfirm);

namespace {

using Dialog = SceneSystemErrorConfirm;

const FrameSystem RequestedDialog(FramePhase::Update, nullptr, [] { Dialog::UrgentSceneArgument = nullptr; });

// For a scene that was opened by itself.
Ref<Dialog::SceneArgument> SampleArgument() {
    const auto argument = Make<Dialog::SceneArgument>(Dialog::Type::Box, Dialog::ExType::Normal, "");
    argument->SetKind(Dialog::KindType::Body, "Test");
    argument->SetKind(Dialog::KindType::Ok, "OK");
    return argument;
}

Routine Report(Ref<Dialog::SceneArgument> argument) {
    // The account is not touched until both conditions have passed, so an error during start-up
    // shows its dialog without a report.
    if (argument->ExType == Dialog::ExType::Normal || !Init::SceneInit::IsInitialize) co_return;
    const Ref<UserAccount> account = GameManager::UserData->Account;
    if (!account->IsRegistUser()) co_return;

    WebForm form;
    form.AddField(GameAPIUtility::RequestKeySvkey, account->svkey);
    form.AddField("errType", argument->ExType);
    form.AddField("errString", argument->SendString);
    const auto request = GameManager::GetAPI<Response::ResponseBase>("sm_client_error.php", form, false);
    // An error ends the wait too; otherwise a failed request would keep the buttons disabled.
    co_await Until([&] { return request->IsDone() || request->IsError(); });
}

}  // namespace

Dialog::SceneArgument::SceneArgument(Dialog::Type type, Dialog::ExType exType, std::string sendString)
    : Type(type), ExType(exType), SendString(std::move(sendString)) {}

void Dialog::SceneArgument::SetKind(KindType kindType, const std::string& text, const Callback<>& action) {
    // An empty text leaves an earlier one of the same kind in place, whereas the action below is
    // overwritten even by an empty one.
    if (!text.empty()) Strings[kindType] = text;
    Actions[kindType] = action;
}

bool Dialog::SceneArgument::Equals(const Ref<Object>& other) const {
    const auto twin = other.As<SceneArgument>();
    const std::vector<std::string> texts = Strings.Values();
    return twin && twin->Type == Type && std::ranges::all_of(twin->Strings, [&](const auto& entry) {
               return Strings.contains(entry.first) && std::ranges::count(texts, entry.second) > 0;
           });
}

int Dialog::SceneArgument::HashCode() {
    // 0 marks an ID not yet drawn; later calls return the one drawn first.
    if (_uniqueID == 0) _uniqueID = Utility::UniqueID();
    return _uniqueID;
}

bool Dialog::CreateOneButton(const std::string& bodyText, const std::string& okText, const Callback<>& okAction,
                             const Callback<>& endAction, ExType exType, const std::string& sendString) {
    const auto argument = Make<SceneArgument>(Type::Box, exType, sendString);
    argument->SetKind(KindType::Body, bodyText);
    argument->SetKind(KindType::Ok, okText, okAction);
    if (endAction) argument->SetKind(KindType::End, "", endAction);
    return Create(argument);
}

bool Dialog::CreateTwoButton(const std::string& bodyText, const std::string& yesText, const std::string& noText,
                             const Callback<>& yesAction, const Callback<>& noAction, const Callback<>& endAction,
                             ExType exType) {
    const auto argument = Make<SceneArgument>(Type::Confirm, exType, "");
    argument->SetKind(KindType::Body, bodyText);
    // Yes has the same value as Ok, so OnStart finds this text and action when it sets up the
    // right button with KindType::Ok.
    argument->SetKind(KindType::Yes, yesText, yesAction);
    argument->SetKind(KindType::No, noText, noAction);
    if (endAction) argument->SetKind(KindType::End, "", endAction);
    return Create(argument);
}

bool Dialog::Create(const Ref<SceneArgument>& argument) {
    if (UrgentSceneArgument) return false;
    // Set before the load, because PreStart of the new scene reads it from here.
    UrgentSceneArgument = argument;
    Scene::Load(GameManager::SceneIdToName(SceneId::SceneSystemErrorConfirm));
    return true;
}

// Swept away with all other scenes, it must not keep later dialogs out.
void Dialog::OnDestroy() {
    // The comparison spares the argument of a newer dialog, which Create may have stored after a
    // press here cleared the static.
    if (UrgentSceneArgument == GetArguments()) UrgentSceneArgument = nullptr;
}

void Dialog::PreStart() {
    SceneModal::PreStart();
    if (UrgentSceneArgument) SetArguments(UrgentSceneArgument);
}

// Unlike other dialogs it stays out of the list of open ones.
Routine Dialog::StartCoroutine() { return OnStart(GetArguments()); }

Routine Dialog::OnStart(Ref<Scenes::SceneArgument> args) {
    const Ref<SceneArgument> given = args.As<SceneArgument>();
    // PreStart sets no argument when the static is null, and the sample then fills the dialog.
    const Ref<SceneArgument> argument = given ? given : SampleArgument();

    const bool isConfirm = argument->Type == Type::Confirm;
    const Handle<SceneObject> canvas = Require(isConfirm ? "CV_SystemErrorTwo" : "CV_SystemErrorOne");
    _SetupButton(canvas, argument, isConfirm ? "BTN_right" : "BTN_center", KindType::Ok);
    if (isConfirm) _SetupButton(canvas, argument, "BTN_left", KindType::No);
    canvas->Require("BTN_Close")->SetActive(false);
    if (const auto* body = argument->Strings.Find(KindType::Body))
        canvas->Require<Text>("TX_Message00")->SetText(*body);
    canvas->SetActive(true);

    // A failure here cannot be shown, and must not leave the buttons dead.
    try {
        co_await Report(argument);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("the error report was not sent: {}", error.what()));
    }
    // A frame passes before the buttons work, even when Report had nothing to send.
    co_await NextFrame();
    for (const Handle<Button>& button : _buttons) button->SetInteractable(true);
}

void Dialog::_SetupButton(const Handle<SceneObject>& canvas, const Ref<SceneArgument>& argument,
                          std::string_view findName, KindType kindType) {
    const Handle<Button> button = canvas->Require<Button>(findName);
    const bool isNegative = kindType == KindType::No;
    if (isNegative) canvas->Require("btn_bg_negative")->SetActive(true);
    if (const auto* label = argument->Strings.Find(kindType)) {
        button->Require<Text>(isNegative ? "TXM_negative" : "TXM_positive")->SetText(*label);
    }
    // The test is for an entry, not for a set action. SetKind stores empty actions as well, so a
    // button without one is still wired and closes the dialog.
    if (!argument->Actions.contains(kindType)) return;

    _buttons.push_back(button);
    // Stays off until OnStart has finished with the report.
    button->SetInteractable(false);
    button->onClick.Add(Bind(this, [this, argument, kindType] { _OnButton(argument, kindType); }));
}

void Dialog::_OnButton(const Ref<SceneArgument>& argument, KindType kindType) {
    // All buttons go off at once, so that a second press cannot unload the scene again or run the
    // other action too.
    for (const Handle<Button>& button : _buttons) button->SetInteractable(false);
    argument->SetSelect(kindType);
    // Cleared before the action runs, so that the action can open the next dialog; Create would
    // otherwise return false.
    UrgentSceneArgument = nullptr;
    // The routine gets the scene and its own copy of the action and uses no member, because the
    // unload destroys this dialog. The key is sure to exist, as _SetupButton wires no button
    // without one.
    StartRoutine(nullptr, OnButtonCoroutine(Owner()->GetScene(), argument->Actions.at(kindType)));
}

Routine Dialog::OnButtonCoroutine(Ref<Platform::Scene> scene, Callback<> action) {
    co_await scene->Unload();
    action.CallIfSet();
}

}  // namespace MrlApp::Scenes::Global
