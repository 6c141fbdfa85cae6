#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"

namespace Platform {
class Animator;
class Canvas;
}  // namespace Platform

namespace MrlApp::Scenes {

// The root component of a dialog: dialogs stack, with the dimmed back panel just below the top one.
//
//     class ModalSell : public SceneModal {
//     public:
//         static constexpr auto AssetBundleName = "downloads/shop/modal_sell.ab";
//         static constexpr auto SceneName = "modal_sell";
//         static void Create(Ref<SellArgument> argument) { AddScene<ModalSell>(argument); }
//
//     private:
//         Routine OnStart(Ref<SceneArgument> args) override {
//             co_await GameManager::Ready();
//             _argument = args.As<SellArgument>();
//             SetUICanvas("CV_modal_sell", _argument->SortOrder);
//         }
//         Routine _OnClose() { co_await CloseWithAnimation(_argument->ActionEnd); }
//     };
class SceneModal : public SceneRoot {
public:
    static constexpr int BaseSortingOrder = 500;

    // The open dialogs, oldest first. A scene change empties the list.
    static std::vector<Handle<SceneModal>>& Modals();
    static void ClearManageModals();
    // The order for a dialog that opens now.
    static int GetTopSortingOrder();
    // Puts the back panel below the top dialog, or removes it when none is open.
    static void UpdateOrders();

    // An order below 1 takes the next free one.
    void SetUICanvas(const Handle<Canvas>& canvas, int sortOrder = 0);
    // The same for the canvas on the descendant of that name, whose object it returns.
    Handle<SceneObject> SetUICanvas(std::string_view canvasName, int sortOrder = 0);

    // Plays "Modal_Close" on the animator, or else on the one of the child "Window", and then calls actionEnd.
    // Without either it ends at once and calls nothing.
    virtual Routine OnCloseAnimation(Handle<Animator> animator = {}, Callback<> actionEnd = {});
    // The usual way out: the close animation, DeleteScene, and then actionEnd.
    Routine CloseWithAnimation(Callback<> actionEnd = {});

    Handle<Canvas> UICanvas;
    int SortingOrder = BaseSortingOrder;

protected:
    // Enters the list of open dialogs, then runs OnStart.
    Routine StartCoroutine() override;
};

}  // namespace MrlApp::Scenes

namespace MrlApp {
using Scenes::SceneModal;
}  // namespace MrlApp
