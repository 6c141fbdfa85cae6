#pragma once

#include "common/Prelude.h"
#include "myhome/ContentBase.h"
#include "myhome/actions/MyHomeRecords.h"

namespace MrlApp::Scenes::MyHome {

using Parts::MyHome::Costume;
using Parts::MyHome::CostumeList;

// One cell of a list of costumes. Without a costume it shows nothing.
class MyHomeAvatarItemSlot : public Component {
public:
    using Action = Callback<void(Handle<MyHomeAvatarItemSlot>)>;

    void Setup(const Handle<ContentBase>& content, const Ref<MyHome::Costume>& costume, bool isEquip, int color);
    void SetIsVisible(bool isVisible);
    void DispUpdate();
    bool Shows(const Ref<MyHome::Costume>& costume) const { return Costume && costume && Costume->UID == costume->UID; }

    void AddButtonEvent(Action action);
    void RemoveButtonEvent();

    Ref<MyHome::Costume> Costume;
    // Of the thumbnail. A number that the costume lacks shows its first variant.
    int Color = 0;
    bool IsEquip = false;

private:
    Routine _OnClick();

    Handle<ContentBase> _content;
    bool _isVisible = false;
    Action _buttonAction;
};

// The cells that the list pages share.
class MyHomeAvatarItemSlotManager {
public:
    Handle<MyHomeAvatarItemSlot> Rent(const ISceneMyHome& scene, const Handle<SceneObject>& parent);
    void Return(const Handle<MyHomeAvatarItemSlot>& slot);
    // Destroys those that were returned.
    void Clear();

private:
    std::vector<Handle<MyHomeAvatarItemSlot>> _spares;
};

}  // namespace MrlApp::Scenes::MyHome
