/*
 * Supplies what the companion list dialogs share: the server action and the list, the fetch that
 * fills it, and the ways to close. A dialog calls InitBtnCom while it starts, then awaits
 * ConnectFunc_GetOtomoList and draws from OtomoList(). Closing runs the scene argument's callback
 * first and then clears the buffers and deletes the scene.
 */
#include "companions/list/OtModalListCom.h"

#include "core/Screens.h"
#include "data/user/UserData.h"

namespace MrlApp::Scenes::Otomo {

using Parts::ActionOtomo;

const Ref<ActionOtomo>& OtModalListCom::MrlAction() {
    // Made on first use, because it takes the profile out of the user data at that moment.
    if (!_MrlAction) _MrlAction = Make<ActionOtomo>(GameManager::UserData->Profile);
    return _MrlAction;
}

const Ref<OtomoItemList>& OtModalListCom::OtomoList() {
    if (!_otomoList) _otomoList = Make<OtomoItemList>(0, 0);
    return _otomoList;
}

void OtModalListCom::AddIconToPage(int index, int page, int itemNo) {
    // An index past the displayed entries gives null, and that place on the page gets no
    // thumbnail.
    if (const auto entry = OtomoList()->GetSlotData(index)) AddItemThumnail(entry, index, page, itemNo);
}

Routine OtModalListCom::ConnectFunc_GetOtomoList(ActionOtomo::ListType type) {
    // The request has to be set before ASyncExecute runs it.
    MrlAction()->GetOtomos(type);
    const auto operation = MrlAction()->ASyncExecute();
    co_await operation;
    const auto result = ActionOtomo::GetOtomosResult(operation);
    OtomoList()->ClearData(0, 0);
    // The entry without item stays in the master list, and never reaches the display.
    ItemDataList_OtomoMenuCom::Items entries{Make<listItemData>(nullptr, 0)};
    for (const auto& item : result->Items()) entries.push_back(Make<listItemData>(item->userFarmItem, 0));
    OtomoList()->SetData(std::move(entries));
    SetDropDownFunc();
    _extendInfo = result->extendInfo;
}

void OtModalListCom::InitBtnCom(HelpId helpId) {
    // Leaves pushes off; the dialog that calls this has to turn them on once it is ready.
    SetPushEnable(false);
    SetPushButon(btnNameHelp,
                 Bind(this, [this, helpId] { BtnFuncHelp(helpId, Bind(this, &OtModalListCom::OnModal_Close)); }));
    SetPushButon(btnNameHome, Bind(this, [this] { BtnFuncClose(true); }), GetCanvasName());
    SetPushButon(btnNameBack, Bind(this, [this] { BtnFuncClose(false); }), GetCanvasName());
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &OtModalListCom::BtnFuncMenu));
}

void OtModalListCom::BtnFuncClose(bool isHome) {
    if (!CheckPushEnable()) return;
    // Pushes aren't restored after this point, since the dialog is on its way out.
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, 0);
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal();
}

void OtModalListCom::BtnFuncMenu() {
    if (!CheckPushEnable()) return;
    if (_sceneArg) _sceneArg->ActionMenu.CallIfSet();
    EndFunc_CloseModal();
}

void OtModalListCom::EndFunc_CloseModal() {
    ClearBuf();
    GameManager::SceneDelete(GetSceneName());
}

void OtModalListCom::OnModal_Close() {
    SetPushEnable(true);
    SetActiveObject(GetCanvasName(), true);
}

}  // namespace MrlApp::Scenes::Otomo
