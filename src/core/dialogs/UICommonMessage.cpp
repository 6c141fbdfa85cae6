#include "core/dialogs/UICommonMessage.h"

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
    if (GameManager::GetSceneNode(SceneName)) {
        AfterFrames(nullptr, 1, [argument] { argument->CallbackEnd.CallIfSet(argument); });
        return;
    }
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, false);
}

Routine UICommonMessage::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<UICommonMessageArgument>();
    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = argument->SortOrder;
    Require<Text>("TX_message")->SetText(argument->Message);
    canvas->Owner()->SetActive(true);
    StartRoutine(this, _AnimWaitCoroutine());
}

Routine UICommonMessage::_AnimWaitCoroutine() {
    const auto animator = Require<Animator>("message_win");
    animator->Play("message_in");
    co_await Utility::AnimStopWaitCoroutine(animator, "message_neutral");
    if (Require<Text>("TX_message")->LineCount() >= AddWaitCount) co_await Seconds(AddWaitSecond);
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
