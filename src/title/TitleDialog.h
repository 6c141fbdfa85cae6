#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"

namespace MrlApp::Scenes::Title {

constexpr MrlSE DecideSound = MrlSE::se0000;
constexpr MrlSE CloseSound = MrlSE::se0002;

// For the owner's life, a click on the button below it plays the sound and runs the action.
void BindButton(const Handle<Component>& owner, std::string_view path, MrlSE sound, const Callback<>& action);
// Empty unless the title's texts are loaded.
std::string TitleText(int id);
Routine LoadTitleTexts();
// Loads them if need be, and then for no longer than the owner's life.
Routine BorrowTitleTexts(Handle<Object> owner);

template <class Signature = void()>
struct TitleDialogArgument : SceneArgument {
    TitleDialogArgument(Callback<Signature> closeCallback, int sortOrder)
        : CloseCallback(std::move(closeCallback)), SortOrder(sortOrder) {}

    Callback<Signature> CloseCallback;
    int SortOrder;
};

// A built-in dialog of the title. Self names its SceneName and CanvasName; the canvas shows once SetUp has ended.
template <class Self, class Argument = TitleDialogArgument<>>
class TitleDialog : public SceneModal {
protected:
    template <class... Args>
    static void Open(Args&&... args) {
        GameManager::SceneAdd(Self::SceneName, Make<Argument>(std::forward<Args>(args)...));
    }

    virtual Routine SetUp() = 0;

    void OnClick(std::string_view path, MrlSE sound, const Callback<>& action) {
        BindButton(this, path, sound, action);
    }
    void CloseOnClick(std::string_view path) {
        OnClick(path, CloseSound, Bind(this, [this] { DeleteScene(); }));
    }
    // For a dialog that opens over this one.
    int NextOrder() const { return SortingOrder + 2; }
    // While a smaller window (a refusal) stands over this one, its window is put away and its meadow stays under
    // both, where the dimmed window showed round the refusal as if part of it. The callback brings it back.
    Callback<> PutAwayWindow() {
        const Handle<SceneObject> window = Require(Self::CanvasName)->Require("Window");
        window->SetActive(false);
        return Bind(this, [window] {
            if (window) window->SetActive(true);
        });
    }

    Ref<Argument> _sceneArg;

private:
    Routine OnStart(Ref<SceneArgument> args) final {
        co_await NextFrame();
        _sceneArg = args.As<Argument>();
        if (!_sceneArg) co_return;
        const auto canvas = SetUICanvas(Self::CanvasName, _sceneArg->SortOrder);
        co_await SetUp();
        canvas->SetActive(true);
    }
};

}  // namespace MrlApp::Scenes::Title
