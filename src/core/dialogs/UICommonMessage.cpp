#include "core/dialogs/UICommonMessage.h"

#include <utility>

#include "core/scenes/SceneNode.h"
#include "data/rules/Utility.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(UICommonMessage);

void UICommonMessage::Create(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<UICommonMessageArgument>(message, sortOrder);
    argument->CallbackEnd = actionEnd;
    _Show(argument);
}

// A second grey button tapped while the first one's word is up must still be answered: the scene changer keeps one
// message scene, so the new words take the shown one's place, or wait a frame at a time while it loads or closes.
void UICommonMessage::_Show(const Ref<UICommonMessageArgument>& argument) {
    if (!GameManager::GetSceneNode(SceneName)) {
        GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, false);
        return;
    }
    const auto shown = FindLoaded<UICommonMessage>();
    if (shown && shown->_Take(argument)) return;
    AfterFrames(nullptr, 1, [argument] { _Show(argument); });
}

Routine UICommonMessage::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _Present(*args.As<UICommonMessageArgument>());
    Require<Canvas>(CanvasName)->Owner()->SetActive(true);
    _isShown = true;
}

bool UICommonMessage::_Take(const Ref<UICommonMessageArgument>& argument) {
    if (!_isShown || _isClosing) return false;
    // The replaced message has ended for its caller (a notice queue moves on from it).
    if (const auto replaced = GetArguments<UICommonMessageArgument>())
        std::exchange(replaced->CallbackEnd, {}).CallIfSet(replaced);
    SetArguments(argument);
    if (argument->CallbackEnd)
        WhenDestroyed(this, [argument] { std::exchange(argument->CallbackEnd, {}).CallIfSet(argument); });
    _Present(*argument);
    return true;
}

void UICommonMessage::_Present(const UICommonMessageArgument& argument) {
    Require<Canvas>(CanvasName)->sortingOrder = argument.SortOrder;
    Require<Text>("TX_message")->SetText(argument.Message);
    StartRoutine(this, _AnimWaitCoroutine(++_shownCount));
}

Routine UICommonMessage::_AnimWaitCoroutine(int shown) {
    const auto animator = Require<Animator>("message_win");
    animator->Play("message_in");
    co_await Utility::AnimStopWaitCoroutine(animator, "message_neutral");
    if (shown != _shownCount) co_return;
    if (Require<Text>("TX_message")->LineCount() >= AddWaitCount) co_await Seconds(AddWaitSecond);
    if (shown != _shownCount) co_return;
    _isClosing = true;
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
