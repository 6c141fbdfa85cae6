#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"

namespace MrlApp::Parts {
class ClickEvents;
}  // namespace MrlApp::Parts

// What the common dialogs share.
namespace MrlApp::Parts::UI {

struct ButtonData {
    enum class Type { Green, Red, Yellow };

    Type Color = Type::Green;
    Platform::Callback<> Callback;
    // Empty keeps the caption of the art.
    std::string Name;
};

struct MessageArgment : SceneArgument {
    MessageArgment(std::string message, Handler actionEnd, int sortOrder)
        : Message(std::move(message)), SortOrder(sortOrder) {
        CallbackEnd = std::move(actionEnd);
    }

    std::string Message;
    int SortOrder;
};

struct TwoButtonArgment : MessageArgment {
    TwoButtonArgment(std::string message, Callback<> actionRight, Callback<> actionLeft, Handler actionEnd,
                     int sortOrder)
        : MessageArgment(std::move(message), std::move(actionEnd), sortOrder),
          DataL{ButtonData::Type::Red, std::move(actionLeft), {}},
          DataR{ButtonData::Type::Green, std::move(actionRight), {}} {}

    void SetLeftType(ButtonData::Type type) { DataL.Color = type; }
    void SetLeftName(std::string name) { DataL.Name = std::move(name); }
    void SetRightType(ButtonData::Type type) { DataR.Color = type; }
    void SetRightName(std::string name) { DataR.Name = std::move(name); }
    void SetButtons(ButtonData::Type typeRight, std::string nameRight, ButtonData::Type typeLeft,
                    std::string nameLeft) {
        SetRightType(typeRight);
        SetRightName(std::move(nameRight));
        SetLeftType(typeLeft);
        SetLeftName(std::move(nameLeft));
    }

    ButtonData DataL;
    ButtonData DataR;
};

// A dialog that takes one press: it plays its close animation, runs that button's action, and goes.
class ChoiceDialog : public SceneModal {
protected:
    // Places the canvas, fills in the message and shows it.
    void Open(std::string_view canvasName, std::string_view textName, const MessageArgment& argument);
    // Gives the button the colour and caption of the data. One that the art lacks is skipped.
    void StyleButton(std::string_view name, const ButtonData& data);
    void SetupButton(std::string_view name, const ButtonData& data);
    void SetupButtons(const TwoButtonArgment& argument);
    void SetupCloseButton(bool isShown, const Callback<>& action);

private:
    void _SetButtonAction(std::string_view name, const Callback<>& action, int seNo);
    Routine _OnButton(Callback<> action);

    Ref<ClickEvents> _clickEvents;
};

}  // namespace MrlApp::Parts::UI
