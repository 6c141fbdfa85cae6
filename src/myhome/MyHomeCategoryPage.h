#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "myhome/ContentBase.h"

namespace MrlApp::Scenes::MyHome {

// One page of a tab, with a small tab of its own.
class MyHomeCategoryPage : public Object {
public:
    // Touches are blocked while it opens.
    Routine On();
    void Off();
    void RegistTabClick(ClickEvents::PressRoutine onClick);

    bool IsActive = false;

protected:
    // `tabNo` counts from 1.
    MyHomeCategoryPage(const Handle<ContentBase>& owner, int tabNo);

    virtual Routine OnPage() = 0;
    virtual void OffPage() = 0;

    ISceneMyHome& ParentScene() const { return _owner->Scene(); }
    void _TabInNumDisp();

    // The marker of the open page, and the button beneath it. These three may be null.
    Handle<SceneObject> TabOn;
    Handle<SceneObject> TabOff;
    Handle<SceneObject> Content;

    // "2/6" on the marker; nothing while the maximum is 0.
    int tabInNum = 0;
    int tabInMax = 0;

private:
    Handle<ContentBase> _owner;
};

}  // namespace MrlApp::Scenes::MyHome
