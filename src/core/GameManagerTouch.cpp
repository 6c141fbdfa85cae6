#include "core/GameManager.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace MrlApp::Scenes::Global {

namespace {

constexpr auto PanelTemplateName = "CopyPanel";

// A canvas of the global scene that shows while somebody asks for it.
class CountedCanvas {
public:
    // With isRestoring, a release puts the canvas back at the order of the latest hold still up: a short hold
    // above everything must not leave a longer one there, over the dialog it waits on.
    explicit constexpr CountedCanvas(Handle<SceneObject> (*find)(), bool isRestoring)
        : _find(find), _isRestoring(isRestoring) {}

    bool IsShown() const { return !_orders.empty(); }
    // Differs from one unbroken showing to the next.
    int Showing() const { return _showing; }

    void SetOrder(int order) const { _find()->GetComponent<Canvas>()->sortingOrder = order; }

    void Set(bool isShow, int order) {
        if (isShow) {
            SetOrder(order);
            _find()->SetActive(true);
            _orders.push_back(order);
            return;
        }
        if (_orders.empty()) return Remove();
        // Pairs that name another order on release give back the latest hold.
        const auto held = std::find(_orders.rbegin(), _orders.rend(), order);
        _orders.erase(held == _orders.rend() ? std::prev(_orders.end()) : std::prev(held.base()));
        if (_orders.empty()) return Remove();
        if (_isRestoring) SetOrder(_orders.back());
    }

    void Remove() {
        _orders.clear();
        ++_showing;
        if (const auto object = _find()) object->SetActive(false);
    }

private:
    Handle<SceneObject> (*_find)();
    bool _isRestoring;
    std::vector<int> _orders;
    int _showing = 0;
};

constinit CountedCanvas touchBlocker(&GameManager::TouchDisableObject, true);
constinit CountedCanvas backPanel(&GameManager::BackTransBGObject, false);

}  // namespace

void GameManager::SetTouchDisable(bool isShow, int order) { touchBlocker.Set(isShow, order); }

void GameManager::RemoveTouchDisable() { touchBlocker.Remove(); }

Handle<SceneObject> GameManager::AddSystemTouchDisable(const std::string& name) {
    const auto parent = ForefrontObject2();
    const auto original = parent ? parent->Find(PanelTemplateName) : nullptr;
    if (!original) return nullptr;
    // An error's dialog hides this canvas to let its taps through; a panel asked for later must block again.
    parent->SetActive(true);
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

TouchBlock::TouchBlock(int order) : _order(order) {
    touchBlocker.Set(true, order);
    _showing = touchBlocker.Showing();
}

void TouchBlock::Release() {
    if (std::exchange(_showing, std::nullopt) == touchBlocker.Showing()) GameManager::SetTouchDisable(false, _order);
}

}  // namespace MrlApp::Scenes::Global
