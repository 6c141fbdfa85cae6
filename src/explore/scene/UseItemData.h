#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {
class HObjectEffect;
}

namespace MrlApp::Parts::Battle {
class ResultUnitAction;
}

namespace MrlApp::Scenes::Explore {

// The state of an item being used during a voyage: the item, the panel it came from, and its uses so far.
struct UseItemData : Object {
    // The panel the item was chosen from.
    static constexpr int MenuGo = 1, MenuApproach = 2, MenuBattle = 3, MenuBattleCapture = 4;

    void ClearData() { *this = UseItemData(); }
    bool IsUseMode() const { return isUseMode; }
    void SetUseMode(bool flag) { isUseMode = flag; }
    int GetCallMenuNo() const { return callMenuNo; }
    void SetCallMenuNo(int no) { callMenuNo = no; }
    const Ref<UserFarmItem>& GetItemData() const { return itemData; }
    void SetItemData(Ref<UserFarmItem> item) {
        itemData = std::move(item);
        useCnt = 0;
    }
    // Counts a use; true when there is no item, or when no piece is left after it.
    bool ItemUse();
    // The pieces left: the quantity less the uses so far.
    int Remaining() const;
    int GetUseCnt() const { return useCnt; }
    bool IsUseTarget() const { return charIdx >= 0; }
    // False, with side false, when none is chosen.
    bool GetCharData(int& index, bool& side) const;
    void SetCharData(int index, bool side) {
        charIdx = index;
        charSide = side;
    }
    // The item's launch effect; empty for none.
    std::string GetEffectName() const;
    void SetEffectObj(Handle<Parts::HObjectEffect> effect) { hObjEffect = std::move(effect); }
    const Handle<Parts::HObjectEffect>& GetEffectObj() const { return hObjEffect; }
    void SetBattleAction(Ref<Parts::Battle::ResultUnitAction> action) { actionData = std::move(action); }
    const Ref<Parts::Battle::ResultUnitAction>& GetBattleAction() const { return actionData; }
    void ClearBattleAction() { actionData = nullptr; }
    bool IsEscapeNow() const { return isEscapeNow; }
    void SetEscapeNow(bool flag) { isEscapeNow = flag; }
    bool IsUseErrNow() const { return isUseErr; }
    void SetUseErr(bool flag) { isUseErr = flag; }

    bool isUseMode = false;
    int callMenuNo = 0;
    Ref<UserFarmItem> itemData;
    Ref<Parts::Battle::ResultUnitAction> actionData;
    Handle<Parts::HObjectEffect> hObjEffect;
    int charIdx = -1;
    bool charSide = true;
    int useCnt = 0;
    bool isEscapeNow = false;
    bool isUseErr = false;
};

}  // namespace MrlApp::Scenes::Explore
