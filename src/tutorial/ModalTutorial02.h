#pragma once

#include "myhome/ISceneMyHome.h"
#include "tutorial/ModalTutorial.h"

namespace MrlApp::Scenes::MyHome {
class ContentBase;
}  // namespace MrlApp::Scenes::MyHome

namespace MrlApp::Parts::Tutorial {

// The dress-up for a look of one's own: my home's avatar tab, in a dialog. Its result is Confirmed or Back.
class ModalTutorial02 : public ModalTutorial, public Scenes::MyHome::ISceneMyHome {
public:
    static constexpr auto AssetBundleName = "downloads/tutorial/scenes/modal_tutorial_02.ab";
    static constexpr auto SceneName = "modal_tutorial_02";

    static void Create(const ResultHandler& resultAction, int sortOrder) {
        AddScene<ModalTutorial02>(Make<Argument>(resultAction, sortOrder));
    }

    Handle<SceneObject> GO() const override { return Owner(); }
    bool IsMyHomeScene() const override { return false; }
    Ref<Scenes::MyHome::SceneArgument> SceneArgument() const override { return _myHomeArgument; }
    Ref<Parts::ClickEvents> ClickEvents() const override { return _clickEvents; }
    Routine OnHome() override;

private:
    Routine Setup() override;
    void OnDestroy() override { ReleaseResources(); }
    Routine _OnButton(std::any result);

    Ref<Scenes::MyHome::SceneArgument> _myHomeArgument;
    Handle<Scenes::MyHome::ContentBase> _content;
};

}  // namespace MrlApp::Parts::Tutorial
