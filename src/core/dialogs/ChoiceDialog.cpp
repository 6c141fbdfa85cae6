/*
 * Gives the dialogs their common steps: showing the canvas with its message, styling buttons and
 * tying a press to an action. A derived dialog calls Open first, then the setup methods. Presses
 * run through _OnButton, which awaits the close animation, to which it passes the action, before
 * it deletes the scene.
 */
#include "core/dialogs/ChoiceDialog.h"

#include "core/ClickEvents.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

namespace {

// The endings of a button's caption and background children, by ButtonData::Type.
constexpr std::array ColorNames = {"positive", "negative", "assist"};

}  // namespace

void ChoiceDialog::Open(std::string_view canvasName, std::string_view textName, const MessageArgment& argument) {
    // _SetButtonAction adds its clicks to this object, so Open has to come before SetupButton and
    // SetupCloseButton.
    _clickEvents = Make<ClickEvents>();
    Require<Text>(textName)->SetText(argument.Message);
    SetUICanvas(canvasName, argument.SortOrder)->SetActive(true);
}

void ChoiceDialog::StyleButton(std::string_view name, const ButtonData& data) {
    const Handle<SceneObject> button = Find(name);
    if (!button) return;
    // The art holds one background and one caption for each colour, and the loop leaves one of
    // each active. Red is 1, so btn_bg_negative and TXM_negative show while the positive and
    // assist ones are hidden. ColorNames must keep the order of ButtonData::Type.
    for (int color = 0; color < CountOf(ColorNames); ++color) {
        const bool isChosen = color == ToInt(data.Color);
        if (const auto background = button->Find(fmt::format("btn_bg_{}", ColorNames[color]))) {
            background->SetActive(isChosen);
        }
        if (const auto caption = button->Find<Text>(fmt::format("TXM_{}", ColorNames[color]))) {
            caption->Owner()->SetActive(isChosen);
            if (!data.Name.empty()) caption->SetText(data.Name);
        }
    }
}

void ChoiceDialog::SetupButton(std::string_view name, const ButtonData& data) {
    StyleButton(name, data);
    _SetButtonAction(name, data.Callback, ClickEvents::DecideSound);
}

void ChoiceDialog::SetupButtons(const TwoButtonArgment& argument) {
    SetupButton("BTN_left", argument.DataL);
    SetupButton("BTN_right", argument.DataR);
}

// When hidden, the action is dropped and art without a BTN_Close is accepted.
void ChoiceDialog::SetupCloseButton(bool isShown, const Callback<>& action) {
    if (isShown) {
        _SetButtonAction("BTN_Close", action, ClickEvents::CloseSound);
    } else if (const auto button = Find("BTN_Close")) {
        button->SetActive(false);
    }
}

void ChoiceDialog::_SetButtonAction(std::string_view name, const Callback<>& action, int seNo) {
    _clickEvents->AddClick(0, Find<Button>(name), Bind(this, [this, action] { return _OnButton(action); }), {}, {},
                           seNo);
}

Routine ChoiceDialog::_OnButton(Callback<> action) {
    co_await OnCloseAnimation({}, action);
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
