/*
 * Keeps the list of open dialogs and derives their drawing order and the back panel's place from
 * it. A dialog enters the list before OnStart runs, and SetUICanvas then gives it an order and
 * moves the panel.
 */
#include "core/scenes/SceneModal.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes {

namespace {

constexpr int OrderStep = 10;
constexpr auto ModalsKey = "";

struct ModalList : Object {
    std::vector<Handle<SceneModal>> modals;
};

std::optional<int> HighestOrder() {
    std::optional<int> highest;
    // An empty optional compares below any value, so the first dialog's order replaces it.
    for (const auto& modal : SceneModal::Modals()) highest = std::max(highest, std::optional(modal->SortingOrder));
    return highest;
}

}  // namespace

std::vector<Handle<SceneModal>>& SceneModal::Modals() {
    auto list = GameManager::GetVolatilityData<Ref<ModalList>>(ModalsKey);
    if (!list) {
        list = Make<ModalList>();
        GameManager::SetVolatilityData<Ref<ModalList>>(ModalsKey, list);
    }
    // Handles of destroyed dialogs are dropped on each access, so callers see only live ones.
    std::erase_if(list->modals, [](const auto& modal) { return !modal; });
    return list->modals;
}

void SceneModal::ClearManageModals() { Modals().clear(); }

int SceneModal::GetTopSortingOrder() {
    // Rounds up to the next multiple of 10: 510 and 515 both give 520. With no dialog listed the
    // result is 10, which the base raises to 500. A first dialog already lists itself with its
    // default 500 and so gets 510.
    const int nextFree = (HighestOrder().value_or(0) / OrderStep + 1) * OrderStep;
    return std::max(nextFree, BaseSortingOrder);
}

void SceneModal::UpdateOrders() {
    if (const auto highest = HighestOrder()) {
        // With the top dialog at 520 the panel gets 519, above a dialog at 510.
        GameManager::SetBackTransBG(true, *highest - 1);
    } else {
        GameManager::RemoveBackTransBg();
    }
}

void SceneModal::SetUICanvas(const Handle<Canvas>& canvas, int sortOrder) {
    UICanvas = canvas;
    SortingOrder = sortOrder < 1 ? GetTopSortingOrder() : sortOrder;
    canvas->sortingOrder = SortingOrder;
    UpdateOrders();
}

Handle<SceneObject> SceneModal::SetUICanvas(std::string_view canvasName, int sortOrder) {
    SetUICanvas(Require<Canvas>(canvasName), sortOrder);
    return UICanvas->Owner();
}

Routine SceneModal::OnCloseAnimation(Handle<Animator> animator, Callback<> actionEnd) {
    if (!animator) animator = Find<Animator>("Window");
    if (!animator) co_return;
    animator->Play("Modal_Close");
    // Gives the animator a frame to enter the close state before its time is read.
    co_await NextFrame();
    // An animator that is hidden stands still.
    co_await Until([&] { return !animator || !animator->IsLive() || animator->NormalizedTime() >= 1; });
    actionEnd.CallIfSet();
}

Routine SceneModal::CloseWithAnimation(Callback<> actionEnd) {
    {
        // Blocks touches for the animation only; the block ends with this scope, before the scene
        // is deleted.
        TouchBlock block;
        co_await OnCloseAnimation();
    }
    DeleteScene();
    actionEnd.CallIfSet();
}

Routine SceneModal::StartCoroutine() {
    Modals().emplace_back(this);
    co_await OnStart(GetArguments());
}

}  // namespace MrlApp::Scenes
