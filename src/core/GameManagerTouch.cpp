#include "core/GameManager.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Global {

namespace {

constexpr auto PanelTemplateName = "CopyPanel";

// A canvas of the global scene that shows while somebody asks for it.
class CountedCanvas {
public:
    explicit constexpr CountedCanvas(Handle<SceneObject> (*find)()) : _find(find) {}

    bool IsShown() const { return _count > 0; }
    // Differs from one unbroken showing to the next.
    int Showing() const { return _showing; }

    void SetOrder(int order) const { _find()->GetComponent<Canvas>()->sortingOrder = order; }

    void Set(bool isShow, int order) {
        if (isShow) {
            SetOrder(order);
            _find()->SetActive(true);
            ++_count;
        } else if (--_count <= 0) {
            Remove();
        }
    }

    void Remove() {
        _count = 0;
        ++_showing;
        if (const auto object = _find()) object->SetActive(false);
    }

private:
    Handle<SceneObject> (*_find)();
    int _count = 0;
    int _showing = 0;
};

constinit CountedCanvas touchBlocker(&GameManager::TouchDisableObject);
constinit CountedCanvas backPanel(&GameManager::BackTransBGObject);

}  // namespace

void GameManager::SetTouchDisable(bool isShow, int order) { touchBlocker.Set(isShow, order); }

void GameManager::RemoveTouchDisable() { touchBlocker.Remove(); }

Handle<SceneObject> GameManager::AddSystemTouchDisable(const std::string& name) {
    const auto parent = ForefrontObject2();
    const auto original = parent ? parent->Find(PanelTemplateName) : nullptr;
    if (!original) return nullptr;
    const auto panel = original->Clone(parent);
    panel->name = "Panel_" + name;
    panel->SetActive(true);
    return panel;
}

void GameManager::ClearSystemTouchDisable() {
    for (const auto& child : ForefrontObject2()->Children()) {
        if (child->name != PanelTemplateName) child->Destroy();
    }
}

void GameManager::SetBackTransBG(bool isShow, int order) { backPanel.Set(isShow, order); }

void GameManager::RemoveBackTransBg() { backPanel.Remove(); }

void GameManager::SetSortOrderBackTransBG(int order, bool isCreate) {
    if (backPanel.IsShown()) {
        backPanel.SetOrder(order);
    } else if (isCreate) {
        backPanel.Set(true, order);
    }
}

TouchBlock::TouchBlock(int order) {
    touchBlocker.Set(true, order);
    _showing = touchBlocker.Showing();
}

void TouchBlock::Release() {
    if (std::exchange(_showing, std::nullopt) == touchBlocker.Showing()) GameManager::SetTouchDisable(false);
}

}  // namespace MrlApp::Scenes::Global
