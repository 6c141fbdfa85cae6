#include "shops/process/ProcessManager.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Process {

void ProcessManager::Create(const Callback<>& actionHome) {
    NotYet("ProcessManager");
    actionHome.CallIfSet();
}

}  // namespace MrlApp::Scenes::Process
