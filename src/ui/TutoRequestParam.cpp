/*
 * Splits a step's target name into category and name, and looks the name up below a screen's root;
 * the locator form repeats that lookup each time it is asked.
 */
#include "ui/TutoRequestParam.h"

namespace MrlApp::Parts::Tutorial {

namespace {

constexpr auto OwnCategory = "Top";

}  // namespace

TutoRequestParam::UIName TutoRequestParam::SplitTargetName() const {
    const auto pieces = Strings::Split(findTargetName, '#');
    // "BTN_Quest" has one piece and gives {"Top", "BTN_Quest"}; pieces after a second one are
    // ignored.
    return pieces.size() < 2 ? UIName{OwnCategory, findTargetName} : UIName{pieces[0], pieces[1]};
}

bool LocateBelow(const Handle<SceneObject>& root, TutoRequestParam& request) {
    const auto [category, name] = request.SplitTargetName();
    // A request of another type or category keeps its targetObject, so one that was found before
    // still answers true.
    if (root && request.targetType == TargetType::UIObject && category == OwnCategory)
        request.targetObject = root->Find(name);
    return static_cast<bool>(request.targetObject);
}

TutoLocator LocateBelow(const Handle<SceneObject>& root) {
    return [root](Ref<TutoRequestParam> request) { return LocateBelow(root, *request); };
}

}  // namespace MrlApp::Parts::Tutorial
