#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/response/ResponseCode.h"
#include "myhome/ContentBase.h"
#include "myhome/MyHomeCategoryPage.h"
#include "myhome/actions/ActionMyHome.h"
#include "myhome/equip/AccessoryChange.h"

namespace Platform {
class LongPressGesture;
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::MyHome {

class MyHomeContentEquip;
class MyHomeEquipCategoryPage;

// One slot: an accessory worn, an open slot, or one that a later farm level opens.
class MyHomeEquipItemSlot : public Object {
public:
    NAMED_MEMBER_ENUM(SlotType, int, None, Equip, Empty, Lock);
    NAMED_MEMBER_ENUM(ModalYesNoResult, int, None, Yes, No);

    MyHomeEquipItemSlot(MyHomeEquipCategoryPage& page, int slotNo, Handle<SceneObject> item, Handle<SceneObject> empty,
                        Handle<SceneObject> lock);

    void SetEquip(const Ref<UserAccessory>& accessory);
    void SetEmpy();
    void SetLock(int lv);
    void SetNone();
    void Reset();
    void UpdateSlotVisible();
    void SetSlotNo(int no) { SlotNo = no; }
    // Only the player's own farm takes back what leaves a slot.
    static constexpr auto PutFarms = AccessoryChange::PutFarms::Own;
    // "牧場Lv.#num#\nで解放", filled.
    static std::string LockText(int lv);

    SlotType Type = SlotType::None;
    int SlotNo = 0;
    Handle<SceneObject> ItemGO, EmptyGO, LockGO;

private:
    void RegistClick(const Handle<SceneObject>& go);
    void RemoveClick(const Handle<SceneObject>& go);
    void _UpdateLimitTimer();
    Routine _OnOpenAccessoriesModal();
    Ref<AccessoryChange> _MakeChange(Ref<UserAccessory> remove, Ref<UserAccessory> equip);
    Routine _PutOnFarm(Ref<AccessoryChange> change);
    Routine _dispErrorModal(Ref<UserAccessory> accessory, ResponseCode code);
    Routine _UntilModalEnds();

    MyHomeEquipCategoryPage& ParentPage;
    Ref<UserAccessory> _userAccessory;
    Handle<Text> _textLimitTimer;
    Handle<LongPressGesture> _gestureLongPress;
    // Both end with the item's object, so that a tab torn down without being left lets the slot go.
    Ref<Job> _longPressJob, _timerJob;
    bool _timeUpFlag = false;
    bool _isEndModal = false;
    Farm::CommonModeReturnType _farmResultType = Farm::CommonModeReturnType::ModeCancel;
    ModalYesNoResult _endModalResult = ModalYesNoResult::None;
    Ref<UserAccessory> _removeAccessory, _equipAccessory;
};

// A page of slots: the avatar's three, or the companion's one.
class MyHomeEquipCategoryPage : public MyHomeCategoryPage {
public:
    NAMED_MEMBER_ENUM(Type, int, Accessory, Otomo);
    static constexpr int SlotCount = 3;

    MyHomeEquipCategoryPage(const Handle<MyHomeContentEquip>& parentContent, Type type);

    const std::vector<Ref<UserAccessory>>& Equips() const;
    const std::vector<Ref<UserAccessory>>& Stocks() const;
    void SetResetPage() { _isInitialize = false; }
    // Ok, or why the accessory cannot go on with the others.
    ResponseCode CheckOverlapEquip(const Ref<UserAccessory>& remove, const Ref<UserAccessory>& equip) const;

    const Type CategoryType;
    MyHomeContentEquip& ParentContent;
    std::vector<Ref<MyHomeEquipItemSlot>> Slots;

protected:
    Routine OnPage() override;
    void OffPage() override;

private:
    void ItemSlotInit();

    bool _isInitialize = false;
};

// The equipment tab: what the avatar and its companion wear.
class MyHomeContentEquip : public ContentBase {
public:
    MyHome::TabType TabType() const override { return TabType::Equip; }

    // Reads the equipment again and redraws the page.
    void UpdateEquip();
    Ref<Parts::ActionMyHome> ActionMyHome();
    const Ref<Parts::ActionMyHome::GetAccessoryResult>& MyAccessoryData() const { return _myAccessoryData; }
    int CurrentPage() const { return _currentPage; }

private:
    Routine OnContentEnable() override;
    Routine OnContentDisable() override;
    Routine _GetMyAccessory();
    Routine _UpdateEquip();
    Routine _SwitchPage(int index);

    bool _isInitialize = false;
    bool _isUpdating = false;
    Ref<Parts::ActionMyHome> _myHomeAction;
    Ref<Parts::ActionMyHome::GetAccessoryResult> _myAccessoryData = Make<Parts::ActionMyHome::GetAccessoryResult>();
    int _currentPage = 0;
    std::vector<Ref<MyHomeEquipCategoryPage>> _categoryPages;
};

}  // namespace MrlApp::Scenes::MyHome
