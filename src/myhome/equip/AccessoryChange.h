#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/response/ResponseCode.h"
#include "myhome/actions/ActionMyHome.h"

namespace MrlApp::Scenes::Farm {
class FarmManager;
}

namespace MrlApp::Scenes::MyHome {

// One change of a slot, as the accessory picker handed it back, carried out the same way from my home and from
// the departure: the farm put of what cannot be stored, the overlap rule, the question before a timed effect
// starts, the request and the farm's update. The screens differ in which farms take the put, where their
// dialogs open and what they show meanwhile, so those stay with them.
class AccessoryChange : public Object {
public:
    // The farms on screen that may take an item put back from a slot.
    enum class PutFarms { Own, OwnOrSub };
    static bool TakesPut(PutFarms farms, bool isMyFarm, bool isSubFarm);
    // The my-home message for a refused change, whichever screen offered it.
    static int EquipErrorText(ResponseCode code);

    // What the screen that offers the change gives it.
    struct Screen {
        Ref<Parts::ActionMyHome> action;
        Parts::MyHome::AccessorySlotType slotType = Parts::MyHome::AccessorySlotType::Normal;
        int slotNo = 0;
        // The category's worn accessories, for the overlap rule.
        std::vector<Ref<UserAccessory>> equips;
        // The question before a timed effect starts, and the sort order of that dialog.
        std::string timedQuestion;
        int questionOrder = 0;
        // The screen's own refusal dialog, waited for.
        Callback<Routine(Ref<UserAccessory>, ResponseCode)> refuse;
        // Told the answer to the question, so that the screen's own state follows it.
        Callback<> yes, no;
    };

    AccessoryChange(Screen screen, Handle<Farm::FarmManager> farm, Ref<UserAccessory> remove, Ref<UserAccessory> equip);

    // The picker was closed, or nothing changes.
    bool IsEmpty() const { return !Remove && !Equip; }
    // What is taken off cannot go to the warehouse: the player places it on the farm first.
    bool NeedsFarmPut() const { return _needsFarmPut; }
    bool FarmTakesPut(PutFarms farms) const;

    // Runs the farm's put mode for what is taken off and waits for its answer (`FarmResult`); `answer` hears it
    // first. A farm that is busy would never answer: that counts as a cancel.
    Routine PutOnFarm(Farm::AccessoryPutFromType from, Farm::ModeReturnAction answer);
    // After the put mode placed the item: it has left the slot.
    void FarmPutDone();
    // Puts on, or takes off into the warehouse. `IsDone` tells whether the slot changed as asked.
    Routine Carry();

    Ref<UserAccessory> Remove, Equip;
    Types::FarmNo FarmNumber = Types::FarmNo::Main;
    Farm::CommonModeReturnType FarmResult = Farm::CommonModeReturnType::ModeCancel;
    bool IsFarmPutDone = false;
    bool IsAvatarModify = false;
    bool IsDone = false;

private:
    Routine _PutOn();
    Routine _TakeOff();
    Routine _AskTimed();
    void _Took(const Ref<Parts::ActionMyHome::SetAccessoryResult>& result);

    Screen _screen;
    Handle<Farm::FarmManager> _farm;
    bool _needsFarmPut = false;
    bool _isAnswered = false;
    bool _isYes = false;
};

}  // namespace MrlApp::Scenes::MyHome
