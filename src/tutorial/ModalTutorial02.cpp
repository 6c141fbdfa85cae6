/*
 * Runs my home's avatar content inside a tutorial dialog. Setup loads the prefabs, hands the
 * content this scene and wires both buttons to one routine, which turns the content off and closes
 * with the button's own result.
 */
#include "tutorial/ModalTutorial02.h"

#include "myhome/Conf.h"
#include "myhome/ContentBase.h"
#include "platform/ui/Button.h"

namespace MrlApp::Parts::Tutorial {

namespace Home = Scenes::MyHome;

REGISTER_COMPONENT(ModalTutorial02);

Routine ModalTutorial02::Setup() {
    _myHomeArgument = Make<Home::SceneArgument>(Home::Mode::Avatar, Home::TabType::Avatar);
    co_await LoadResources(this, {Home::PrefabNo::ChangeItem, Home::PrefabNo::AvatarScrollViewContents});
    _content = Require<Home::ContentBase>(Home::Conf::ContentAvatarName);
    _content->SetScene(this);
    co_await _content->ContentEnable(true);
    _clickEvents->AddClick(0, _content->Require<Button>("BTN_ok"), Bind(this, &ModalTutorial02::_OnButton), {},
                           Confirmed);
    _clickEvents->AddClick(0, _content->Require<Button>("BTN_modoru"), Bind(this, &ModalTutorial02::_OnButton), {},
                           Back);
}

Routine ModalTutorial02::_OnButton(std::any result) {
    co_await _content->ContentEnable(false);
    // The cast needs the stored type to be exactly int and throws std::bad_any_cast otherwise, so
    // whatever is bound to the buttons has to arrive as an int.
    Close(std::any_cast<int>(result));
}

Routine ModalTutorial02::OnHome() { co_await NextFrame(); }

}  // namespace MrlApp::Parts::Tutorial
