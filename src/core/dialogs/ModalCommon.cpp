/*
 * Opens a dialog with one button in two stages. The Create overloads fill in a colour and caption
 * where the caller gives none, pack everything into a ModalCommonArgment and add the scene with
 * it. OnStart later reads that argument back and sets up the canvas and buttons.
 */
#include "core/dialogs/ModalCommon.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalCommon);

void ModalCommon::Create(const std::string& message, const Callback<>& actionSelect, bool isCancel, int sortOrder,
                         const SceneArgument::Handler& actionEnd) {
    // The empty name makes StyleButton keep the caption of the art.
    Create(message, ButtonData::Type::Green, "", actionSelect, isCancel, sortOrder, actionEnd);
}

void ModalCommon::Create(const std::string& message, ButtonData::Type type, const std::string& name,
                         const Callback<>& actionSelect, bool isCancel, int sortOrder,
                         const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalCommonArgment>(message, actionSelect, actionEnd, isCancel, sortOrder);
    argument->SetType(type);
    argument->SetName(name);
    AddScene<ModalCommon>(argument);
}

void ModalCommon::Create(const std::string& message, const std::string& name, const Callback<>& actionSelect,
                         bool isCancel, int sortOrder, const SceneArgument::Handler& actionEnd) {
    Create(message, ButtonData::Type::Green, name, actionSelect, isCancel, sortOrder, actionEnd);
}

Routine ModalCommon::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalCommonArgment>();
    // Without an argument of this type the routine ends before Open, so no message or button is
    // set up.
    if (!argument) co_return;

    Open(CanvasName, "TX_Message00", *argument);
    SetupButton("BTN_center", argument->Data);
    SetupCloseButton(argument->IsCancel, argument->Data.Callback);
}

}  // namespace MrlApp::Parts::UI
