/*
 * Waits for a bundle, then runs the action while the bundle is still loaded, since the unload
 * comes only as the routine's frame ends.
 */
#include "ui/LoadTemplate.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

Routine LoadTemplate(std::string bundleName, std::string templateName, Callback<void(Ref<Template>)> action) {
    const Handle<LoaderMain> loader = GameManager::Loader();
    const Ref<LoadOperation> operation = loader->LoadResource(bundleName);
    // Set before the wait, so that a stop during it unloads too; the loader may be gone by then.
    const ScopeExit release([&] {
        if (loader) loader->UnloadResource(bundleName);
    });
    co_await operation;
    action.CallIfSet(operation->Load<Template>(templateName));
}

}  // namespace MrlApp::Parts
