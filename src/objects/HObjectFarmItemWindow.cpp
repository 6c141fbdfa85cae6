/*
 * Loads and plays the second figure of a farm item. CreateInstance only records the asset names
 * and queues the object; Initialize does the loading and sets _isDone last, once the drawing can
 * be used.
 */
#include "objects/HObjectFarmItemWindow.h"

#include "core/GameManager.h"
#include "objects/drawing/LoadUnitTemplate.h"

namespace MrlApp::Parts {

Handle<HObjectFarmItemWindow> HObjectFarmItemWindow::CreateInstance(const std::string& assetBundleName,
                                                                    const std::string& assetName,
                                                                    const Handle<SceneObject>& parent, int sortOrder,
                                                                    Vec3 pos) {
    // Drops the extension for the object's name: "fig.asset" becomes "fig". Without a dot rfind
    // gives npos and the whole name is kept.
    const auto window =
        CreateObject<HObjectFarmItemWindow>(assetName.substr(0, assetName.rfind('.')), parent, {pos.x, pos.y, 0});
    window->_assetBundleName = assetBundleName;
    window->_assetName = assetName;
    window->_sortOrder = sortOrder;
    GameManager::AddInitializeObject(window);
    return window;
}

Routine HObjectFarmItemWindow::Initialize() {
    auto loading = LoadSkeletal(LoadUnitSpine::CreateLoadUnitSpine(_assetBundleName, _assetName));
    co_await loading.routine;
    DrawObject = loading.drawing;
    DrawObject->SetOrder(_sortOrder);
    DrawObject->Show();
    // The drawing is switched on but its object is hidden, so a later Show of the window is
    // enough.
    Hide();
    _isDone = true;
}

void HObjectFarmItemWindow::PlayAnimation(const std::string& label, bool loop) {
    Show();
    HObjectDrawnItem::PlayAnimation(label, loop);
}

}  // namespace MrlApp::Parts
