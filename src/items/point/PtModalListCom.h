#pragma once

#include "data/user/UserCraft.h"
#include "items/point/PointItemList.h"
#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Scenes::Point {

// The base of the exchange list: its offers, their two loads, and the home and help buttons.
class PtModalListCom : public Explore::ItemListModalCom {
public:
    static constexpr auto BtnNameHome = "BTN_Home";
    static constexpr auto BtnNameHelp = "BTN_Help";

    static std::vector<Ref<UserCraftItem>> GetCraftListAll(const Types::UserCraft& crafts);

protected:
    // Made on first use.
    const Ref<PointItemList>& ItemList() const;
    void AddIconToPage(int index, int page, int itemNo) override;
    void InitBtnCom();
    void BtnFuncClose(bool isHome);
    void BtnFuncMenu();
    void EndFunc_CloseModal();
    void OnModal_Close();
    // Mode 0 lists what points buy, any other what gives points.
    Routine ConnectFunc_GetItemList(int mode);
    Routine ConnectFunc_GetPointForItemList();
    Routine ConnectFunc_GetItemForPointList();

private:
    mutable Ref<PointItemList> _itemList;
};

}  // namespace MrlApp::Scenes::Point
