#pragma once

#include "common/Prelude.h"
#include "myhome/ContentBase.h"
#include "myhome/avatar/MyHomeAvatarItemSlot.h"
#include "myhome/avatar/Outfit.h"

namespace MrlApp::Parts {
class ActionMyHome;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

class MyHomeAvatarCategoryPage;

// The dress-up tab. Its pages edit one outfit, which is saved whole when the tab is left.
class MyHomeContentAvatar : public ContentBase {
public:
    MyHome::TabType TabType() const override { return TabType::Avatar; }

    // After an edit: dresses the avatar anew, and blocks touches until that is done.
    Ref<Job> UpdateAvatar();

    Outfit outfit;
    MyHomeAvatarItemSlotManager AvatarSlots;
    bool IsModify = false;

private:
    Routine OnContentEnable() override;
    Routine OnContentDisable() override;
    void OnFrame() override;

    Routine _Initialize();
    void _CreatePages();
    Routine _SetupAvatar();
    Routine _ChangeAvatar();
    Routine _SwitchPage(int index);
    void _OffPages();
    void _RefreshPages();

    Routine _OnAllStrip();
    Routine _OnFlip();
    Routine _OnRestore();
    void _UpdateRestore();
    void _OnNothingToRestore();

    bool _isInitialize = false;
    Ref<ActionMyHome> _myHomeAction;
    Handle<HObjectAvatar> _avatar;
    // What Restore goes back to.
    Ref<HObjectAvatar::LoadConfig> _avatarFirst;
    std::vector<Ref<MyHomeAvatarCategoryPage>> _categoryPages;
    int _currentPage = 0;
    // The outfit last saved was said to be kept.
    bool _isKeptSaid = false;
    // A look was saved on this visit.
    bool _isSaved = false;
    // Undo went back, past a saved look, to the one the tab opened with, which leaving does not send.
    bool _isUndoneUnsent = false;
    // Seconds until the next gesture.
    float _animTime = 0;
};

}  // namespace MrlApp::Scenes::MyHome
