#pragma once

#include "common/Prelude.h"
#include "data/enums/TutorialEnums.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Parts::Tutorial {

// What a step asks the current screen to find.
struct TutoRequestParam : Object {
    // The two halves of "Menu#BTN_Quest". A bare name is of the category "Top".
    struct UIName {
        std::string category;
        std::string name;
    };
    UIName SplitTargetName() const;

    // None for a step that needs no finding.
    TargetType targetType = TargetType::None;
    std::string findTargetName;
    int findTargetValue = 0;

    // The answer.
    Handle<SceneObject> targetObject;
    bool isFarmFrameUI = false;
};

// A screen's way to answer: true once it has found the target. It is asked once a frame until then.
using TutoLocator = Callback<bool(Ref<TutoRequestParam>)>;

// The locator of a screen whose targets are its own descendants, by name.
TutoLocator LocateBelow(const Handle<SceneObject>& root);
// The same for one request, for a screen whose locator finds other targets too: its "Top#NAME" below `root`.
bool LocateBelow(const Handle<SceneObject>& root, TutoRequestParam& request);

}  // namespace MrlApp::Parts::Tutorial
