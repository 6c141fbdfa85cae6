/*
 * Runs the selection grid in two modes, told apart by whether _callSubAction is set. With it, a
 * tap hands an object id to the party slot and closes the grid; without it, a tap opens the growth
 * screen for _listType and the grid waits to be shown again. Both Create overloads pass the mode,
 * deck and sort type through static fields, which OnStart and the later handlers read, so the
 * fields describe one open selection at a time. OnGrowthReturn and OnMenuReturn then decide
 * whether the grid is redrawn, reloaded or closed.
 */
#include "companions/list/OtModalSelectOtomo.h"

#include "companions/awaken/OtModalKakusei.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "companions/skill/OtModalKyouka_Skill.h"
#include "companions/strengthen/OtModalKyouka.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "platform/scene/Template.h"
#include "texts/OtomoMenu.h"
#include "ui/LoadTemplate.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Parts::ActionOtomo;
using ListType = ActionOtomo::ListType;

REGISTER_COMPONENT(OtModalSelectOtomo);

namespace {

using Info = OtModalSelectOtomo::infoTypeNo;

// By the list's sort type.
constexpr Info InfoTypes[] = {Info::Lv, Info::Lv, Info::Lv, Info::Hp, Info::Atk, Info::Def, Info::Spd, Info::Lv};
// Formation mode adds the location and the party mark.
constexpr int HenseiInfo = 10;
// Passed on to the strengthening and skill screens; the Rankup case passes no order.
constexpr int GrowthOrder = 102;

}  // namespace

// The static fields are set before AddScene, because OnStart reads them. The deck and raid flag
// are cleared here, or those of an earlier party selection would carry over into a growth list.
void OtModalSelectOtomo::Create(ListType listType, UserOption::SortType sortType,
                                const Callback<void(bool, int)>& actionEnd, const Callback<void(int)>& actionSub,
                                int sortOrder, const Callback<>& actionMenu) {
    const auto argument = Make<Explore::ItemListArgument>(actionEnd, sortOrder);
    argument->SetMenuEnd(actionMenu);
    _callSubAction = actionSub;
    _nowDeck.reset();
    _sortType = sortType;
    _listType = listType;
    _isRaid = false;
    AddScene<OtModalSelectOtomo>(argument);
}

// Sets no menu callback on the argument, unlike the other overload.
void OtModalSelectOtomo::Create(bool isRaid, ListType listType, UserOption::SortType sortType,
                                const Callback<void(bool, int)>& actionEnd, const Callback<void(int)>& actionSub,
                                const OrderedMap<int, Ref<UserOtomo>>& deck, int sortOrder) {
    _callSubAction = actionSub;
    _nowDeck = deck;
    _sortType = sortType;
    _listType = listType;
    _isRaid = isRaid;
    AddScene<OtModalSelectOtomo>(Make<Explore::ItemListArgument>(actionEnd, sortOrder));
}

// False without a deck. Slots that are empty, or whose companion has no farm item, are skipped, so
// a partly filled party is fine.
bool OtModalSelectOtomo::CheckHensei(int assetId) const {
    if (!_nowDeck) return false;
    return std::ranges::any_of(_nowDeck->Values(), [assetId](const Ref<UserOtomo>& member) {
        const auto body = member ? member->UserFarmItem() : nullptr;
        return body && body->assetId == assetId;
    });
}

// Input stays off until the grid is filled, and the canvas is shown just before input comes back,
// so no half-built list can be tapped.
Routine OtModalSelectOtomo::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 0);
    initComBuf(ToInt(Parts::ItemThumbnailCom::ThumnailType::com));
    // Set before the list is fetched and sorted, since the attack sort and the attack figure on
    // the icons both depend on it.
    OtomoList()->IsRaidMode = _isRaid;
    if (_callSubAction) {
        // The template for the extra cell must be loaded before the scroll view is built, as
        // AddFuncBtnIconToPage adds nothing without it.
        isAddFuncBtn = true;
        co_await LoadTemplate(AssetBundleName_DummyBtn, DummyBtnName,
                              Bind(this, [this](Ref<Template> loaded) { _dummyBtn = loaded; }));
    }
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await LoadDropDownText(DDDataName);

    SetTextMesh(TextNameTitle, GetGameText(OTOMOMENU_SELECT_TITLE), CanvasName);
    switch (_listType) {
        // The general list blanks the caption, while a type without a case leaves whatever text
        // the canvas already holds.
        case ListType::All: SetTextMesh(TextNameCaption, std::string(), CanvasName); break;
        case ListType::Strengthen:
            SetTextMesh(TextNameCaption, GetGameText(OTOMOMENU_SELECT_CAP_KYOUKA), CanvasName);
            break;
        case ListType::Rankup:
            SetTextMesh(TextNameCaption, GetGameText(OTOMOMENU_SELECT_CAP_KAKUSEI), CanvasName);
            break;
        case ListType::SkillRankup:
            SetTextMesh(TextNameCaption, GetGameText(OTOMOMENU_SELECT_CAP_SKILL), CanvasName);
            break;
        default: break;
    }
    SetPushButon(btnNameClose, Bind(this, &OtModalSelectOtomo::BtnFuncCloseSelect), CanvasName);
    InitPagerBtn();
    co_await _SetupScrollView(Bind(this, &OtModalSelectOtomo::_ScrollPageUpdate), MrlScrollRectPage::UseType::Modal);

    co_await NextFrame();
    co_await ConnectFunc_GetOtomoList(_listType);
    co_await NextFrame();
    // Drops the display entries before the grid is filled again; the two other refresh paths, in
    // OnGrowthReturn and _Reload, also remove first and update after.
    RemoveDisplayList();
    UpdateScrollView();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

// The sort option is looked up by _sortType, so each opener can have a setting of its own.
void OtModalSelectOtomo::InitDDSortOption() { _sortOpt = GameManager::UserData->Option->GetSort(_sortType); }

// Counts the extra cell as well: for a party slot 30 companions give 31, and an empty list still
// gives 1, so the slot can be emptied even then.
int OtModalSelectOtomo::GetListCount() const { return OtModalListCom::GetListCount() + AddBtnFuncCount(); }

Ref<OtModalSelectOtomo::DisplayItemData> OtModalSelectOtomo::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                                  const Ref<IItemDataData>& itemData,
                                                                                  int) {
    const auto thumbnail =
        Make<Parts::ItemThumbnailOtomoMenu>(itemObj, ThumbMgr(), Bind(this, &OtModalSelectOtomo::ActionTapThumbnail),
                                            Bind(this, &OtModalSelectOtomo::ActionPressThumbnail));
    // An entry without data gets key -1, which both the tap and the press handler ignore.
    const int key = itemData ? itemData->GetKey() : -1;
    const int sortType = OtomoList()->GetSortType();
    // The sort type picks the figure under the icon, and one outside the table falls back to the
    // level. For example, sort type 4 gives Atk, which is 2; in raid mode it becomes RaidAtk, 6;
    // with a party slot waiting, HenseiInfo is added and 16 is passed on.
    Info info = sortType >= 0 && sortType < CountOf(InfoTypes) ? InfoTypes[sortType] : Info::Lv;
    if (info == Info::Atk && OtomoList()->IsRaidMode) info = Info::RaidAtk;
    int shown = ToInt(info);
    bool isMember = false;
    if (_callSubAction) {
        shown += HenseiInfo;
        isMember = CheckHensei(key);
    }
    thumbnail->SetIconData(key, itemData ? itemData->GetUserFarmItem() : nullptr, shown, isMember);
    return Make<DisplayItemData>(key, thumbnail);
}

void OtModalSelectOtomo::AddFuncBtnIconToPage(const Handle<MrlScrollRectPage>& mrlScrollRect, float x, float y) {
    // _removeCell also serves as the guard against a second cell when this is called for further
    // pages.
    if (!_callSubAction || !_dummyBtn || _removeCell) return;
    const auto cell = _removeCell = _dummyBtn->Instantiate(mrlScrollRect->content);
    MrlScrollRect::Place(cell, x, y);
    // The tap ignores the key it is given and chooses 0, so this cell never goes through
    // ActionTapThumbnail, where a key is looked up in the list.
    const auto remove = Make<Parts::ItemThumbnailHensei>(cell->Require(TapNameHazusue), ThumbMgr(),
                                                         Bind(this, [this](int) { _Choose(0); }), nullptr);
    remove->SetKey(0);
    _removeThumbnail = remove;
}

// For a party slot only the All list reacts, and only to an item that has a companion. For growth,
// an unknown list type returns before the sound is played and before the grid is hidden.
void OtModalSelectOtomo::ActionTapThumbnail(int key) {
    if (key < 0) return;
    const auto item = OtomoList()->GetUserFarmItemByKey(key);
    if (!item) return;
    if (_callSubAction) {
        if (_listType == ListType::All && item->UserOtomo()) _Choose(item->UserOtomo()->objectId);
        return;
    }
    // Two ways back from a growth screen: the first reports how it ended, the second is the direct
    // way out through the menu callback.
    const auto back = Bind(this, &OtModalSelectOtomo::OnGrowthReturn);
    const auto menu = Bind(this, &OtModalSelectOtomo::OnMenuReturn);
    switch (_listType) {
        case ListType::Strengthen: OtModalKyouka::Create(item, back, GrowthOrder, menu); break;
        case ListType::Rankup: OtModalKakusei::Create(item, back, menu); break;
        case ListType::SkillRankup: OtModalKyouka_Skill::Create(item, back, GrowthOrder, menu); break;
        default: return;
    }
    GameManager::PlaySE_OK();
    SetOtomoMenuOn(false);
}

// A long press opens the detail in both modes. Input is off until it ends, and its result is
// ignored, so the list is not reloaded.
void OtModalSelectOtomo::ActionPressThumbnail(int key) {
    if (key < 0) return;
    const auto item = OtomoList()->GetUserFarmItemByKey(key);
    if (!item) return;
    SetPushEnable(false);
    OtModalOtomoDetail::Create(item,
                               Bind(this,
                                    [this](int, std::string) {
                                        SetPushEnable(true);
                                        SetActiveObject(CanvasName, true);
                                    }),
                               true, _sceneArg->OnModalOrder);
}

// The slot callback runs before the end callback, so the slot already has its new id when the
// opener hears that the selection is over.
void OtModalSelectOtomo::_Choose(int id) {
    _callSubAction.CallIfSet(id);
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(true, 0);
    _SceneDelete(false, 0);
}

// Closing calls no slot callback, so the party slot keeps its companion.
void OtModalSelectOtomo::BtnFuncCloseSelect() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _SceneDelete(false, 0);
}

// Hides or shows the canvas and keeps the Modals list in step. The search stops a second entry
// from being added on repeated calls, and keeps erase from being called with the end iterator.
void OtModalSelectOtomo::SetOtomoMenuOn(bool isOn) {
    SetActiveObject(CanvasName, isOn);
    auto& modals = Modals();
    const auto found = std::ranges::find(modals, Handle<SceneModal>(this));
    if (isOn && found == modals.end()) modals.push_back(this);
    if (!isOn && found != modals.end()) modals.erase(found);
}

// Puts the grid back first, whatever the result. Going home closes it with true; otherwise ToList
// redraws from the data at hand, Reload fetches it again, and ToMenu closes with false. Any other
// flag just leaves the grid showing.
void OtModalSelectOtomo::OnGrowthReturn(bool isHome, int returnFlag) {
    SetOtomoMenuOn(true);
    if (isHome) return _SceneDelete(true, 0);
    switch (static_cast<RtnFlg>(returnFlag)) {
        case RtnFlg::ToList:
            SetPushEnable(false);
            RemoveDisplayList();
            UpdateScrollView();
            SetPushEnable(true);
            break;
        case RtnFlg::Reload: StartRoutine(this, _Reload()); break;
        case RtnFlg::ToMenu: _SceneDelete(false, 0); break;
    }
}

// Input is off across the fetch, because the display list is already empty while it runs.
Routine OtModalSelectOtomo::_Reload() {
    SetPushEnable(false);
    RemoveDisplayList();
    co_await ConnectFunc_GetOtomoList(_listType);
    UpdateScrollView();
    SetPushEnable(true);
}

// Tells the opener through its menu callback, then clears the buffer and deletes the scene. It
// does not put this modal back on the Modals list, as OnGrowthReturn does, since the scene is
// going away.
void OtModalSelectOtomo::OnMenuReturn() {
    SetActiveObject(CanvasName, true);
    if (_sceneArg) _sceneArg->ActionMenu.CallIfSet();
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Otomo
