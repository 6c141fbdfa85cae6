#pragma once

#include "actions/companions/ActionOtomo.h"
#include "companions/list/OtomoItemList.h"
#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Scenes::Otomo {

// The base of the companion list dialogs: their action, their companion list and its fetch, and the help, home and
// back buttons with the hub menu's close.
class OtModalListCom : public Explore::ItemListModalCom {
public:
    static constexpr auto btnNameHome = "BTN_Home";
    static constexpr auto btnNameBack = "BTN_back";
    static constexpr auto btnNameHelp = "BTN_Help";

protected:
    const Ref<Parts::ActionOtomo>& MrlAction();
    const Ref<OtomoItemList>& OtomoList();

    void AddIconToPage(int index, int page, int itemNo) override;
    int GetListCount() const override { return _otomoList ? _otomoList->GetListCount() : 0; }
    void SetSortTypeToList(int sortType, bool isDescending) override {
        OtomoList()->SetSortType(sortType, isDescending);
    }

    // Fetches the companions of that list. A failure leaves the list empty and no offers.
    Routine ConnectFunc_GetOtomoList(Parts::ActionOtomo::ListType type);
    void InitBtnCom(HelpId helpId = HelpId::Otomo_List);
    void BtnFuncClose(bool isHome);
    void BtnFuncMenu();
    void EndFunc_CloseModal();
    void OnModal_Close();

    Ref<StoreExtendInfo> _extendInfo;

private:
    Ref<Parts::ActionOtomo> _MrlAction;
    Ref<OtomoItemList> _otomoList;
};

}  // namespace MrlApp::Scenes::Otomo
