/*
 * Reports the farm's current scene to the tutorial and answers its requests for a target object.
 * The callback picks a lookup by target type; the lookups store what they find in the request's
 * targetObject, and the result says whether there was anything. UI parts take a second step, in
 * which the requested name is split into a category and a name within it.
 */
#include "farm/operations/FarmFunction.h"

#include "core/GameManager.h"
#include "core/Screens.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/frames/FarmUIModeMenu.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsFarmObj.h"
#include "farm/world/items/PartsItem.h"
#include "ui/TutoRequestParam.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Passes null through, so a lookup that finds nothing can be wrapped without a check of its own.
Handle<SceneObject> ObjectOf(const Handle<Component>& component) { return component ? component->Owner() : nullptr; }

}  // namespace

void FarmFunction::StartFarmTutorial(Tutorial::SceneNo sceneNo, bool isLockDisplay) {
    Registry::Get(Keys::ReportTutorialScene)(sceneNo, Bind(this, &FarmFunction::_OnTutorialRequestCallback),
                                             isLockDisplay);
}

bool FarmFunction::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    // The callback is bound to this object and may be called when the farm has already gone.
    if (!_farmMgr) return false;
    switch (request->targetType) {
        case Tutorial::TargetType::UIObject: return OnTutorialRequestCallbackUIObject(request);
        case Tutorial::TargetType::UIItemObject: return true;
        case Tutorial::TargetType::FarmObject:
            // What a put mode has set down comes with the server's reply, before the mode ends.
            if (_nowProcessing == ProcessingType::FarmMode) return false;
            // What the player has just put down, not an older plant of the same kind that the farm began with.
            request->targetObject = ObjectOf(_farmMgr->FarmItems->NewestOfKind(request->findTargetValue));
            return static_cast<bool>(request->targetObject);
        // Unlike a farm object, an area is looked up even while a mode is running.
        case Tutorial::TargetType::FarmArea:
            request->targetObject = ObjectOf(_farmMgr->FarmItems->GetItemFromAreaId(request->findTargetValue));
            return static_cast<bool>(request->targetObject);
        default: return false;
    }
}

bool FarmFunction::OnTutorialRequestCallbackUIObject(const Ref<Tutorial::TutoRequestParam>& request) {
    const auto parts = Strings::Split(request->findTargetName, '#');
    // "Menu#Shop" gives the category Menu and the name Shop. "Menu" alone has one part and is
    // answered with false, whereas an unknown category throws.
    if (CountOf(parts) < 2) return false;
    const std::string& category = parts[0];
    const std::string& name = parts[1];

    if (category == "Menu") {
        request->targetObject = FindFramFrameMenuUI(name);
    } else if (category == "Frame") {
        request->targetObject = _farmMgr->FarmFrame->FindFrameUI(name);
        // Set whether or not the part was found; the other categories leave the flag as it was.
        request->isFarmFrameUI = true;
    } else if (category == "Mode") {
        request->targetObject = _farmMgr->FarmFrame->FindModeMnuUI(name);
    } else {
        throw DataError("Tuto 未実装UIオブジェクト抽出カテゴリ");
    }
    return static_cast<bool>(request->targetObject);
}

Handle<SceneObject> FarmFunction::FindFramFrameMenuUI(const std::string& objName) const {
    // Without a farm or a frame the result is null, which the caller turns into false.
    return _farmMgr && _farmMgr->FarmFrame ? _farmMgr->FarmFrame->FindMenuUI(objName) : nullptr;
}

}  // namespace MrlApp::Scenes::Farm
