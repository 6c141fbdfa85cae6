/*
 * Runs the lodge where companions are stored away from the farm: it lists them, puts a tapped one
 * out on the farm, takes others in and opens the extension dialog. `OnStart` loads texts, builds
 * the page and fetches the list before input is enabled. Both farm modes hide this dialog and its
 * parent menu through `SetOtomoMenuOn` while the player works on the farm. Placing a companion
 * comes back here and reloads the list, whereas the receiving mode closes the scene. Input is
 * switched off around fetches and has to be switched on again by whichever path finishes.
 */
#include "companions/deposit/OtModalAzukari.h"

#include "common/Localize.h"
#include "companions/deposit/OtModalAzukariPlus.h"
#include "companions/menu/OtModalMenu.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "platform/render/TextLayout.h"
#include "texts/Common.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;

REGISTER_COMPONENT(OtModalAzukari);

namespace {

// The value under each icon, by the list's sort type: the level, or HP, attack, defence, speed.
constexpr int InfoTypes[] = {5, 5, 5, 1, 2, 3, 4, 5};

}  // namespace

// The parent menu is stored before the scene is added, so it is already set when the scene starts.
// It is a plain pointer that this dialog doesn't own, and it may be null.
void OtModalAzukari::Create(const Callback<void(bool, int)>& actionHome, OtModalMenu* otomoMenu, int sortOrder,
                            const Callback<>& actionMenu) {
    const auto argument = Make<Explore::ItemListArgument>(actionHome, sortOrder);
    argument->SetMenuEnd(actionMenu);
    _parentMenu = otomoMenu;
    AddScene<OtModalAzukari>(argument);
}

Routine OtModalAzukari::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    // Common texts go into the `Scd` slot because the lodge's own texts take the default one
    // below. `_RefuseOtherFarm` must therefore read its message with `Scd`.
    co_await GetTextUnitData(FILE_COMMON, Scd);
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 0);
    initComBuf(ToInt(Parts::ItemThumbnailCom::ThumnailType::azukari));
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await LoadDropDownText(DDDataName);

    // Needs the texts and the canvas name set above. The count it draws comes from before the
    // fetch, which is why `UpDatePageInfo` runs again at the end.
    InitListPage();
    co_await _SetupScrollView(Bind(this, &OtModalAzukari::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);

    co_await NextFrame();
    co_await ConnectFunc_GetOtomoList(_listType);
    co_await NextFrame();
    // Old cells are dropped only once the new list has arrived, then rebuilt from it.
    RemoveDisplayList();
    UpdateScrollView();
    UpDatePageInfo();
    SetPushEnable(true);
}

void OtModalAzukari::InitListPage() {
    SetTextMesh("TXM_ScreenTitle", GetGameText(OTOMOMENU_AZUKARI_TITLE), CanvasName);
    SetTextMesh("TXM_azukeru", GetGameText(OTOMOMENU_AZUKARI_BTN_FROM_FARM), "BTN_azukeru");
    UpDatePageInfo();
    SetPushButon("BTN_azukeru", Bind(this, &OtModalAzukari::BtnFuncAzukari));
    SetPushButon("BTN_Plus", Bind(this, &OtModalAzukari::BtnFuncAzukariPlus));
    InitBtnCom(HelpId::Otomo_Azukari);
    InitPagerBtn();
    // Kept so that `SetOtomoMenuOn` can hide and show the canvas without looking it up again.
    _canvasObj = GetGameObject(CanvasName);
    _canvasObj->SetActive(true);
}

// The lodge has a sort setting under its own key, so it is read separately from the sort of other
// lists.
void OtModalAzukari::InitDDSortOption() {
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::OtomoAzukari);
}

// Redraws only the count, the limit and the empty notice, not the cells, so it must follow
// anything that changes the list or the profile's limit.
void OtModalAzukari::UpDatePageInfo() {
    SetTextMesh("TX_StockNum",
                ReplaceTextMinMax(GetGameText(OTOMOMENU_STATUS_MIN_MAX), OtomoList()->GetListCount(),
                                  GameManager::UserData->Profile->otomoStoreMax),
                "StockNum");
    // An empty lodge says how it fills, rather than showing a bare shelf.
    SetActiveObject("NoLodger", OtomoList()->GetListCount() == 0, CanvasName);
}

// Builds one cell. Null data gives a blank cell with key -1 and no farm item, and both the tap and
// the hold handler ignore negative keys.
Ref<OtModalAzukari::DisplayItemData> OtModalAzukari::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                          const Ref<IItemDataData>& itemData, int) {
    // A hold opens nothing here: it says what a tap does, where it went unanswered.
    const auto thumbnail = Make<Parts::ItemThumbnailAzukari>(
        itemObj, ThumbMgr(), Bind(this, &OtModalAzukari::ActionTapThumbnail), Bind(this, [this](int key) {
            if (key < 0) return;
            Parts::UI::UICommonMessage::Create(Localize("タップすると、その仲間を農場に出して置く場所を選べます。"), {},
                                               _sceneArg->OnModalOrder);
        }));
    const int key = itemData ? itemData->GetKey() : -1;
    const int sortType = OtomoList()->GetSortType();
    // The bounds check keeps an unknown sort type from reading past the table. Sort type 3 gives 1
    // (HP) and 6 gives 4 (speed), while -1 or 8 falls back to 5, the level.
    const int info = sortType >= 0 && sortType < CountOf(InfoTypes) ? InfoTypes[sortType] : 5;
    thumbnail->SetIconData(key, itemData ? itemData->GetUserFarmItem() : nullptr, info, false);
    return Make<DisplayItemData>(key, thumbnail);
}

void OtModalAzukari::_RefuseOtherFarm() {
    GameManager::PlaySE(MrlSE::se0003);
    // Over the hub menu, as the chicks' house's warning is: at the lodge's next order the Menu stayed bright over the
    // warning and took taps.
    Parts::UI::ModalCommon::Create(GetGameText(COMMON_MODAL_CANT_RUN_MY_FARM, Scd),
                                   Bind(this, &OtModalAzukari::OnModal_Close), false, OtModalMenu::ModalOnModalOrder);
}

// The key is looked up in the current list at the time of the tap, so a key that is no longer
// there does nothing.
void OtModalAzukari::ActionTapThumbnail(int key) {
    if (key < 0) return;
    if (!Farm::IsMyFarmShown()) return _RefuseOtherFarm();
    if (const auto item = OtomoList()->GetUserFarmItemByKey(key)) PutOtomoToFarm(item);
}

void OtModalAzukari::PutOtomoToFarm(const Ref<UserFarmItem>& item) {
    GameManager::PlaySE_OK();
    const auto otomo = item->UserOtomo();
    // Saved now because the farm mode's callback returns only a result type, and the message
    // afterwards needs the name. The item's own name stands in if there is no companion record.
    _putOtomoName = otomo ? otomo->Name() : item->Name();
    Farm::SetFarmShown(true);
    // The result is passed on as an int and cast back to the same enum in `_ReloadOtomoPutAfter`.
    Farm::StartOtomoPutMode(item, Bind(this, [this](Farm::CommonModeReturnType type) { actionRetrun(ToInt(type)); }));
    SetOtomoMenuOn(false);
    GameManager::RemoveBackTransBg();
}

void OtModalAzukari::actionRetrun(int returnType) { _ReloadOtomoPutAfter(returnType); }

// Undoes `PutOtomoToFarm` first, farm hidden and dialog back, so that the message opens over a
// restored dialog. `ModeExit` is the result treated as placed; any other leaves the list as it was
// and just enables input.
void OtModalAzukari::_ReloadOtomoPutAfter(int returnType) {
    Farm::SetFarmShown(false);
    SetOtomoMenuOn(true);
    if (static_cast<Farm::CommonModeReturnType>(returnType) == Farm::CommonModeReturnType::ModeExit) {
        Parts::UI::UICommonMessage::Create(
            ReplaceTextName(GetGameText(OTOMOMENU_AZUKARI_PUT_FARM), Platform::TextLayout::Literal(_putOtomoName)), {},
            _sceneArg->OnModalOrder);
        // The placed companion has to leave the list, so it is fetched again. The routine enables
        // input itself when done, hence the early return.
        StartRoutine(this, _ReloadOtomoListMenu());
        return;
    }
    SetPushEnable(true);
}

// Unlike `OnStart`, this clears the cells before the wait, so an outdated companion can't be
// tapped during the fetch.
Routine OtModalAzukari::_ReloadOtomoListMenu() {
    SetPushEnable(false);
    RemoveDisplayList();
    co_await ConnectFunc_GetOtomoList(_listType);
    UpdateScrollView();
    UpDatePageInfo();
    SetPushEnable(true);
}

void OtModalAzukari::BtnFuncAzukari() {
    if (!CheckPushEnable()) return;
    if (!Farm::IsMyFarmShown()) return _RefuseOtherFarm();
    Farm::SetFarmShown(true);
    // The mode's result is ignored: however it ends, the scene is deleted, so nothing here brings
    // the dialog back as placing does.
    Farm::StartOtomoReceiveMode(Bind(this, [this](Farm::CommonModeReturnType) { actionReciveEnd(); }));
    SetOtomoMenuOn(false);
}

// The receiving mode ends the deposit for good: the menu takes the player home.
void OtModalAzukari::actionReciveEnd() { _SceneDelete(true, 0); }

// Takes the dialog out of the shared modal list or puts it back, together with its canvas and the
// parent menu. The lookup makes repeated calls harmless: a second "on" adds no duplicate, and a
// second "off" never erases the end iterator. Coming back appends at the end, so [this, B] becomes
// [B] and then [B, this], and the orders are recomputed after either change.
void OtModalAzukari::SetOtomoMenuOn(bool isOn) {
    auto& modals = Modals();
    const auto found = std::ranges::find(modals, Handle<SceneModal>(this));
    if (isOn && found == modals.end()) modals.push_back(this);
    if (!isOn && found != modals.end()) modals.erase(found);
    if (_canvasObj) _canvasObj->SetActive(isOn);
    if (_parentMenu) _parentMenu->SetMenuActive(isOn);
    UpdateOrders();
}

void OtModalAzukari::BtnFuncAzukariPlus() {
    if (!CheckPushEnable()) return;
    // With no extension data no dialog opens, so `CloseFunc_Kakutyou` would never run to enable
    // input; it is done here instead.
    if (!_extendInfo) return SetPushEnable(true);
    OtModalAzukariPlus::Create(_extendInfo, OtomoList()->GetListCount(),
                               Bind(this, &OtModalAzukari::CloseFunc_Kakutyou));
}

// Input comes back whether or not anything changed. A change redraws the count and limit without
// fetching the list again.
void OtModalAzukari::CloseFunc_Kakutyou(bool isChanged) {
    if (isChanged) UpDatePageInfo();
    SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Otomo
