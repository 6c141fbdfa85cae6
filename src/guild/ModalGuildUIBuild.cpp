/*
 * Runs the dialog that founds a guild. _OnInput keeps the button grey until name and introduction
 * are both filled; a click then goes through _OnBuild to GuildBuildAction, which sends the
 * request. On success GuildUITop is started, and its created callback, _CreatedGuildTop, closes
 * this dialog and tells the entry screen to close. On failure the dialog stays open with the texts
 * as typed.
 */
#include "guild/ModalGuildUIBuild.h"

#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "guild/ActionGuild.h"
#include "guild/GuildUITop.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;

REGISTER_COMPONENT(ModalGuildUIBuild);

namespace {

constexpr int TouchOrder = UISortOrder::Top;
constexpr int TopOrder = 100;

struct SceneGuildBuildArgument : SceneArgument {
    Callback<void(bool)> EndCallback;
    Callback<> HomeCallback;
    int SortOrder = 0;
};

}  // namespace

void ModalGuildUIBuild::Create(const Callback<void(bool)>& actionEnd, int sortOrder, const Callback<>& actionHome) {
    const auto argument = Make<SceneGuildBuildArgument>();
    argument->EndCallback = actionEnd;
    argument->HomeCallback = actionHome;
    argument->SortOrder = sortOrder;
    AddScene<ModalGuildUIBuild>(argument);
}

Routine ModalGuildUIBuild::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    auto argument = args.As<SceneGuildBuildArgument>();
    // Falls back to empty callbacks and sort order 0, so the fields below can be copied without a
    // check.
    if (!argument) argument = Make<SceneGuildBuildArgument>();
    EndCallback = argument->EndCallback;
    HomeCallback = argument->HomeCallback;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    _OpenFrame(CanvasName, argument->SortOrder);
    IF_Input_guild_name = _window->Require<InputField>("IF_Input_guild_name");
    IF_Input_guild_PR = _window->Require<InputField>("IF_Input_guild_PR");
    _BTN_setsuritsuBtn = _window->Require<Button>("BTN_setsuritsu");
    _SetupButton("WindowTitle/BTN_Close", Bind(this, &ModalGuildUIBuild::_SceneDelete), 3);
    _SetupButton("BTN_Cancel", Bind(this, &ModalGuildUIBuild::_SceneDelete), 1);
    _SetupButton(_BTN_setsuritsuBtn, Bind(this, &ModalGuildUIBuild::_OnBuild), 1);
    // Grey from the start, because _OnInput runs on a change and not on opening.
    _BTN_setsuritsuBtn->SetInteractable(false);
    // The grey Found says what it waits for, where a tap went unanswered.
    _BTN_setsuritsuBtn->onRefusedClick.Add(this, Bind(this, [this] {
                                               Parts::UI::UICommonMessage::SayWhileGrey(
                                                   _BTN_setsuritsuBtn,
                                                   Localize("ギルド名と紹介文を入力してから設立してください。"),
                                                   UISortOrder::MessageOnModal);
                                           }));
    // Both fields share one handler, as either may be the last to be filled or the first to be
    // emptied.
    for (const auto& field : {IF_Input_guild_name, IF_Input_guild_PR})
        field->onValueChanged.Add(this, Bind(this, [this](const std::string&) { _OnInput(); }));
    _Show();
}

void ModalGuildUIBuild::OnDestroy() {
    EndCallback = nullptr;
    HomeCallback = nullptr;
}

// A name without an introduction, or the reverse, keeps the button grey, and emptying either field
// greys it again.
void ModalGuildUIBuild::_OnInput() {
    _BTN_setsuritsuBtn->SetInteractable(!IF_Input_guild_name->GetText().empty() &&
                                        !IF_Input_guild_PR->GetText().empty());
}

void ModalGuildUIBuild::_OnBuild() {
    // Blocks touches in the click itself, so a second click can't send a second founding. This is
    // the first of the two raises.
    GameManager::SetTouchDisable(true, TouchOrder);
    StartRoutine(this, GuildBuildAction());
}

// Touches stay blocked from the click until the new top screen is up: two raises, undone one by one.
Routine ModalGuildUIBuild::GuildBuildAction() {
    GameManager::SetTouchDisable(true, TouchOrder);
    _MrlGuildAction->Create(IF_Input_guild_name->GetText(), IF_Input_guild_PR->GetText());
    const auto founding = _MrlGuildAction->ASyncExecute();
    co_await founding;
    const auto result = ActionGuild::GetCreateResult(founding);
    if (!result->IsOk()) {
        // This path undoes both raises itself, since no top screen will come to undo the second.
        GameManager::SetTouchDisable(false, TouchOrder);
        ModalCommon::Create(result->Message, {}, false, _SortOrder + 2);
        GameManager::SetTouchDisable(false, TouchOrder);
        co_return;
    }
    // GuildUITop runs this callback even if it finds no guild and closes, so the remaining raise
    // is undone in that case too.
    GuildUITop::Create(HomeCallback, TopOrder, GuildUITop::GuildMode::BaseInfo,
                       Bind(this, &ModalGuildUIBuild::_CreatedGuildTop));
    // Undoes one raise; the other holds until _CreatedGuildTop.
    GameManager::SetTouchDisable(false, TouchOrder);
}

void ModalGuildUIBuild::_CreatedGuildTop() {
    GameManager::SetTouchDisable(false, TouchOrder);
    // Copied first, because deleting the scene leads to OnDestroy, which clears the member.
    const auto end = EndCallback;
    _SceneDelete();
    // False tells the entry screen to keep the guild texts, which the new top screen has loaded.
    if (end) end(false);
}

}  // namespace MrlApp::Scenes::Guild
