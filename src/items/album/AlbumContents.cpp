/*
 * Loads the picture book, shows it as pages of icons in two rows and describes the selected entry
 * in a panel. A fixed pool of icons is reused: a page change refills the icons for the entries of
 * the new page. _albumData holds the whole album, sorted by id, and albumItems the part that
 * passes the filter; paging works on the second, the panel on the first. The selection is kept as
 * an id, so it outlasts page changes and filtering.
 */
#include "items/album/AlbumContents.h"

#include <utility>

#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "items/dialogs/ModalRefine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/lists/RefineData.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Album {

using namespace UI;
using Category = RefineData::CategoryType;

REGISTER_COMPONENT(AlbumItemIcon);
REGISTER_COMPONENT(AlbumContents);

namespace {

constexpr int DefaultCategories = 0x3C000004;
constexpr float ColumnWidth = 142, RowHeight = 150;
// The first entry's centre, from the content's origin; y points up. It stands low enough in the view that the New
// badge and the chosen frame above the top row are not cut by the view's edge.
constexpr Vec2 FirstEntry{73, 82.75f};
// The New badge reached past its card's right edge, over the page's edge on the last column: cut there, and a sliver
// of it showed at the left of the next page. It ends level with the card.
constexpr float NewBadgeShift = -8;

// Anchored at the content's origin, so that it stays put as the content grows by pages.
void PlaceEntry(const Handle<SceneObject>& icon, int index) {
    const Vec2 origin = icon->Parent()->Pivot();
    icon->SetAnchors(origin, origin);
    icon->SetLocalPosition(AlbumContents::EntryPosition(index));
}

// Rounds up, so a last page that is partly filled counts: if a page held 8, 9 entries would give
// (9 + 7) / 8 = 2 pages, and 0 entries give 0.
int PageCount(int entries) { return (entries + AlbumContents::PageInMaxNum - 1) / AlbumContents::PageInMaxNum; }

}  // namespace

// Entries run down the two rows, then one column right. Index 5 is column 5 / 2 = 2, row 5 % 2 =
// 1, so x = 73 + 2 * 142 = 357 and y = 82.75 - 150 = -67.25. Later pages are further columns of
// the same grid.
Vec2 AlbumContents::EntryPosition(int index) {
    return FirstEntry + Vec2(static_cast<float>(index / 2) * ColumnWidth, static_cast<float>(index % 2) * -RowHeight);
}

// ---- An icon

void AlbumItemIcon::Initialize(const Handle<SceneObject>& noneObj, const Ref<ThumbnailManager>& thumbMgr) {
    NoneObj = noneObj;
    _thumbMgr = thumbMgr;
    // Shifts the badge once per icon; a second Initialize would otherwise move it another 8 to the
    // left.
    if (!std::exchange(_isBadgePlaced, true)) {
        const auto badge = Require("IMG_New");
        badge->SetLocalPosition(badge->LocalPosition() + Vec3(NewBadgeShift, 0, 0));
    }
    if (const auto button = Owner()->GetComponent<Button>())
        button->onClick.Add(this, Bind(this, &AlbumItemIcon::OnItemClick));
}

void AlbumItemIcon::SetData(const Ref<BookAlbumItem>& item, int index) {
    IconIndex = index;
    albumId = item->id;
    const auto number = Require<Text>("TX_num");
    const auto picture = Require<RawImage>("itemBg/RIMG_item");
    // Icons are reused, so this one may last have shown the other kind of entry: both branches
    // have to set the parts that the other one changes.
    if (item->isGot) {
        if (none) none->SetActive(false);
        picture->Owner()->SetActive(true);
        number->Owner()->SetActive(true);
        number->SetPlainText("No." + std::to_string(item->id));
        // Before Select, which takes the badge off a selected entry; in the other order the badge
        // would come back.
        SetNew(item->isNew);
        Select(isSelect);
        AlbumItem = item;
        const auto data = Utility::GetUtilityItemData(DataType::Farm, item->farmItemId, 1, false);
        if (_thumbMgr) _thumbMgr->LoadImage(picture, data->Thumbnail, false);
        return;
    }
    if (!none && NoneObj) {
        none = NoneObj->Clone(Owner());
        none->SetLocalScale(1);
        none->SetLocalPosition(Vec2(0, 0));
    }
    if (none) none->SetActive(true);
    picture->Owner()->SetActive(false);
    number->Owner()->SetActive(false);
    SetNew(false);
    Select(false);
    AlbumItem = nullptr;
}

void AlbumItemIcon::SetNew(bool inIsNew) {
    isNew = inIsNew;
    Require("IMG_New")->SetActive(isNew);
}

void AlbumItemIcon::Select(bool inIsSelect) {
    isSelect = inIsSelect;
    Require("IMG_select_frame")->SetActive(isSelect);
    if (isSelect && isNew) SetNew(false);
}

void AlbumItemIcon::OnItemClick() {
    if (callback && AlbumItem) return callback(albumId);
    // An entry not found yet cannot be chosen; a word says why, where the tap on its "?" went unanswered.
    if (!AlbumItem) {
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::UICommonMessage::Create(Localize("まだ見つけていません。手に入れると図鑑に載ります。"), {},
                                           UISortOrder::ItemDetail);
    }
}

// ---- The tab

Routine AlbumContents::OnStart(int order) {
    // A tab toggled away and back while the first load is under way must not load again.
    if (isInitialized || std::exchange(_isStarting, true)) co_return;
    _SortOrder = order;
    _refineData = ModalRefine::GetRefineData(RefineDispType::PictureBook);
    // Each opening starts from every period, the five kinds of entry and every route.
    _refineData->SetData(RefineDispType::PictureBook, RefineData::PeriodAll, DefaultCategories, RefineData::RootAll);

    ScrollRect = Require<MrlScrollRectPage>("Scroll View");
    AlbumQuestionObj = Require("Scroll View/Viewport/Content/album_question");
    // A template for the icons to clone; it is hidden itself, which is why SetData switches the
    // clones on.
    AlbumQuestionObj->SetActive(false);
    albumItems.clear();
    itemIcons.clear();
    ReadIdList.clear();

    const auto first = Require("Scroll View/Viewport/Content/album_item_icon");
    for (int i = 0; i < PoolNum; ++i) {
        const std::string name = fmt::format("Scroll View/Viewport/Content/album_item_icon ({})", i);
        Handle<SceneObject> object = i == 0 ? first : Find(name);
        // Icon 0 has the bare name and must exist. The rest are looked up by number, and those the
        // layout lacks are cloned from the first, so the pool reaches PoolNum in either case.
        if (!object) object = first->Clone(first->Parent());
        const auto icon = object->GetOrAddComponent<AlbumItemIcon>();
        icon->SetOnClickCallback(Bind(this, &AlbumContents::_OnSelectIcon));
        itemIcons.push_back(icon);
    }

    const auto action = Make<Parts::ActionBookAlbum>();
    co_await action->ASyncExecute();
    // A refused or empty reply is an empty album: nothing to select.
    if (action->Result->IsOk()) _albumData = action->GetBookAlbum();
    Require<Text>("discovery_num/TX_num")
        ->SetPlainText(std::to_string(_albumData->Num) + "/" + std::to_string(_albumData->AllNum));
    // Sorted here once; albumItems is later copied or filtered from this list in sequence, so it
    // keeps the order by id.
    std::ranges::stable_sort(_albumData->Items, {}, &BookAlbumItem::id);

    ScrollRect->InitializePage(_ParPageWideth, 0, Bind(this, &AlbumContents::_ScrollPageUpdate),
                               Bind(this, &AlbumContents::_ScrollEndCallback), UISortOrder::FarmOnScenePager,
                               MrlScrollRectPage::UseType::Normal);
    // The pager has to be ready before SetPageNum and SetPage are called below.
    co_await Until([scroll = ScrollRect] { return scroll->IsDone(); });

    albumItems = _albumData->Items;
    for (int i = 0; i < PoolNum; ++i) {
        const auto& icon = itemIcons[i];
        if (i >= CountOf(albumItems)) {
            icon->Owner()->SetActive(false);
            continue;
        }
        icon->Initialize(AlbumQuestionObj, _thumbMgr);
        icon->SetData(albumItems[i], i);
        PlaceEntry(icon->Owner(), i);
    }
    // Icons past the first fill are initialised as they come into use.
    for (int i = CountOf(albumItems); i < PoolNum; ++i) itemIcons[i]->Initialize(AlbumQuestionObj, _thumbMgr);

    Require<Button>("BTN_Guide_R")->onClick.Add(this, Bind(this, &AlbumContents::_ActionRight));
    Require<Button>("BTN_Guide_L")->onClick.Add(this, Bind(this, &AlbumContents::_ActionLeft));
    Require<Button>("BTN_Refine")->onClick.Add(this, Bind(this, &AlbumContents::_ActionRefine));

    isInitialized = true;
    ScrollRect->SetPageNum(PageCount(CountOf(albumItems)), 0);
    ScrollRect->SetPage(0, -1);
    if (!albumItems.empty()) {
        itemIcons[0]->Select(true);
        // Needed before UpdateItems, which selects by this id and would otherwise take the frame
        // off the first icon again.
        SelectItemId = albumItems[0]->id;
    }
    UpdateItems(0);
    UpdateItemInfo();
}

void AlbumContents::UpdateItems(int index) {
    for (int idx = index; idx < index + PageInMaxNum; ++idx) {
        // The remainder picks the icon: in a pool of 16, entry 19 would use icon 3. PoolNum must
        // be no less than PageInMaxNum, or the entries of one page would overwrite each other.
        const auto& icon = itemIcons[idx % PoolNum];
        if (idx >= CountOf(albumItems)) {
            icon->Owner()->SetActive(false);
            continue;
        }
        icon->Owner()->SetActive(true);
        icon->SetData(albumItems[idx], idx);
        PlaceEntry(icon->Owner(), idx);
        icon->Select(SelectItemId == albumItems[idx]->id);
    }
    Require("BTN_Guide_L")->SetActive(index > 0);
    // Shown while entries remain after this page: with 8 to a page and 16 entries, the page from 8
    // has none, as 8 + 8 < 16 is false.
    Require("BTN_Guide_R")->SetActive(index + PageInMaxNum < CountOf(albumItems));
}

Routine AlbumContents::_ScrollPageUpdate(int hIndex, int) {
    if (hIndex != _curPage) {
        _curPage = hIndex;
        UpdateItems(hIndex * PageInMaxNum);
    }
    co_return;
}

void AlbumContents::_ActionLeft() {
    GameManager::PlaySE(MrlSE::se0000);
    ScrollRect->AddHScroll(-1, true);
}

void AlbumContents::_ActionRight() {
    GameManager::PlaySE(MrlSE::se0000);
    ScrollRect->AddHScroll(1, true);
}

void AlbumContents::_OnSelectIcon(int alid) {
    GameManager::PlaySE(MrlSE::se0000);
    // The old selection may be on a page whose icons have been reused since; the lookup then gives
    // -1 and there is no frame to take off.
    if (const int shown = AlbumIdToDispIndex(SelectItemId); shown >= 0) itemIcons[shown]->Select(false);
    SelectItemId = alid;
    const int index = AlbumIdToDispIndex(alid);
    if (index < 0) return;
    const auto& icon = itemIcons[index];
    // Has to come before Select, which clears isNew; afterwards the id would not be noted as read.
    if (icon->isNew) ReadIdList.push_back(icon->albumId);
    icon->Select(true);
    UpdateItemInfo();
}

// Gives a place in the icon pool, not in the album, so an entry that no icon holds gives -1.
int AlbumContents::AlbumIdToDispIndex(int id) const {
    for (int i = 0; i < CountOf(itemIcons); ++i) {
        if (itemIcons[i]->albumId == id) return i;
    }
    return -1;
}

// Searches the whole album, not the filtered albumItems, so the selected entry can be described
// even when the filter hides it.
int AlbumContents::AlbumIdToDataIndex(int id) const {
    for (int i = 0; i < CountOf(_albumData->Items); ++i) {
        if (_albumData->Items[i]->id == id) return i;
    }
    return -1;
}

void AlbumContents::UpdateItemInfo() {
    const auto name = Require<Text>("item_info/TX_ItemName");
    const auto desc = Require<Text>("item_info/TX_text");
    const auto picture = Require<RawImage>("item_info/RIMG_Item");
    const int index = AlbumIdToDataIndex(SelectItemId);
    // An empty album has nothing selected.
    picture->Owner()->SetActive(index >= 0);
    if (index < 0) {
        name->SetPlainText({});
        desc->SetPlainText({});
        return;
    }
    const auto& entry = _albumData->Items[index];
    const auto data = Utility::GetUtilityPictureBookData(entry->id, entry->farmItemId);
    if (!data) return;
    desc->SetPlainText(data->Desc);
    name->SetPlainText(data->Name);
    if (_thumbMgr) _thumbMgr->LoadImage(picture, data->Thumbnail, false);
}

void AlbumContents::_ActionRefine() {
    GameManager::PlaySE(MrlSE::se0000);
    ModalRefine::Create(RefineDispType::PictureBook, Bind(this, &AlbumContents::_ActionRefineEnd),
                        UISortOrder::ItemDetail);
}

void AlbumContents::_ActionRefineEnd(Ref<SceneArgument> argument) {
    const auto answer = argument.As<ModalRefineArgment>();
    if (!answer || !answer->IsUpdate) return;
    _refineData = answer->Data;
    albumItems.clear();
    // Starts from the whole album each time, so a wider filter brings back what a narrower one had
    // left out.
    for (const auto& entry : _albumData->Items) {
        if (CheckRefine(entry->category, *_refineData)) albumItems.push_back(entry);
    }
    // Set by hand, so _ScrollPageUpdate takes page 0 as no change; the refill that the new list
    // needs is done by UpdateItems(0). SelectItemId is left alone: the panel keeps its entry, even
    // if the filter has dropped it.
    _curPage = 0;
    ScrollRect->SetPageNum(PageCount(CountOf(albumItems)), 0);
    ScrollRect->SetPage(0, -1);
    UpdateItems(0);
}

// A new album category needs a case of its own here, or it falls to the default.
bool AlbumContents::CheckRefine(BookAlbumCategory category, const RefineData& refine) {
    switch (category) {
        case BookAlbumCategory::Crop: return refine.IsCategoryFlag(Category::Plant);
        case BookAlbumCategory::Animal: return refine.IsCategoryFlag(Category::Album_Cattle);
        case BookAlbumCategory::Otomo: return refine.IsCategoryFlag(Category::Album_Otomo);
        case BookAlbumCategory::Craft: return refine.IsCategoryFlag(Category::Album_Processed);
        case BookAlbumCategory::Enemy: return refine.IsCategoryFlag(Category::Album_Enemy);
        default: return refine.IsCategoryFlag(0);
    }
}

}  // namespace MrlApp::Scenes::Album
