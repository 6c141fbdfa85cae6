#pragma once

#include "common/Prelude.h"

// The system error dialog shows one thing at a time and drops the rest. These wait for their turn instead, as
// long as the owner lives.
namespace MrlApp::Scenes::Global::SystemError {

void Tell(const Handle<Object>& owner, const std::string& message, const Callback<>& okAction);
void Ask(const Handle<Object>& owner, const std::string& message, const Callback<>& yesAction,
         const Callback<>& noAction);
// For a failure that the game cannot go on from: reports it to the server and restarts at the title.
void ReturnToTitle(const std::string& detail, const std::string& report);

}  // namespace MrlApp::Scenes::Global::SystemError
