#pragma once

#include <deque>

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "platform/ui/Button.h"

namespace MrlApp::Parts::UI {

struct UICommonMessageArgument : SceneArgument {
    UICommonMessageArgument(std::string message, int sortOrder) : Message(std::move(message)), SortOrder(sortOrder) {}

    std::string Message;
    int SortOrder;
    // The hub menu stays open under it, as under a refusal that speaks of what the open menu shows.
    bool IsMenuKept = false;
};

// A short message that removes itself. It blocks no touches.
class UICommonMessage : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/message_ui_00.ab";
    static constexpr auto SceneName = "message_ui_00";
    static constexpr auto CanvasName = "cv_message_ui00";
    // A text of this many lines stays that much longer.
    static constexpr int AddWaitCount = 3;
    static constexpr float AddWaitSecond = 1;

    // While another message is loading or up this one waits for it to go, and its `actionEnd` runs once it
    // has been shown: messages show one at a time, in the order they were asked for. A word with no `actionEnd`
    // that is up or waiting already is not said again.
    static void Create(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder);
    // The same word without closing the hub menu, which any other scene's start folds: a refusal of a tap off what
    // the open menu shows must leave that menu there.
    static void CreateOverMenu(const std::string& message, int sortOrder);
    // A word that no longer holds, as "Pick a look first" once a look is picked, goes at once if it is up, and is
    // not said if it waits.
    static void Withdraw(const std::string& message);
    // A grey button's word on what it waits for: it goes once the button lights, as when the pick it asked for has
    // been made, where it stood on for its full time over the lit button.
    static void SayWhileGrey(const Handle<Button>& button, const std::string& message, int sortOrder);

private:
    static bool _IsUpOrWaiting(const std::string& message);
    static Routine _ShowInTurn();
    static Routine _WithdrawOnceLit(Handle<Button> button, std::string message);
    static void _Ask(const Ref<UICommonMessageArgument>& argument);
    Routine StartCoroutine() override;
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _AnimWaitCoroutine();
    bool _StandClearOfMyAvatar(const Handle<SceneObject>& screen);
    Routine _StandClearOfMyAvatarOnceShown(Handle<SceneObject> screen);

    bool _isViewLifted = false;

    // The scene changer keeps one copy of a scene, so a second message would be refused while the first stands.
    static inline std::deque<Ref<UICommonMessageArgument>> _waiting;
    static inline Ref<Job> _showing;
    // The words of the last one added, which stands while the scene does.
    static inline std::string _addedMessage;
};

}  // namespace MrlApp::Parts::UI
