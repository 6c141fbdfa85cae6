/*
 * Asks for a yes or no before things are sold or exchanged for points, showing up to ten of them
 * with their counts and the gain. OnStart fills the icon slots, each of which returns its value,
 * and the sum goes to the totals. Once the window has stopped moving, a second routine fades out
 * those parts of the screen behind that it overlaps. An answer closes the window, brings those
 * parts back and passes the choice to the opener's callback; nothing is sold here.
 */
#include "items/dialogs/ModalSaleCheck.h"

#include "core/ClickEvents.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "texts/Common.h"
#include "tutorial/TutorialManager.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalSaleCheck);

namespace {

int CountToSell(const Ref<IItemDataData>& entry) {
    const auto slot = entry.As<Scenes::Warehouse::SlotData>();
    // A chosen amount above 0 wins; otherwise the whole stack counts. From a stack of 8 with 3
    // chosen, 3 are sold; with none chosen, 8.
    return slot && slot->SellQuantitiy > 0 ? slot->SellQuantitiy : entry->GetQuantitiy();
}

}  // namespace

void ModalSaleCheck::Create(const std::vector<Ref<IItemDataData>>& itemList, const Ref<ThumbnailManager>& thumbMgr,
                            const Callback<void(bool)>& actionSelect, int sortOrder,
                            const SceneArgument::Handler& actionEnd, int point, const std::string& message,
                            bool isOverItsScreen, std::vector<Handle<SceneObject>> screenTop) {
    const auto argument = Make<ModalSaleCheckArgment>();
    argument->ItemList = itemList;
    argument->ThumbMgr = thumbMgr;
    argument->ActionSelect = actionSelect;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    argument->Point = point;
    argument->Message = message;
    argument->IsOverItsScreen = isOverItsScreen;
    argument->ScreenTop = std::move(screenTop);
    AddScene<ModalSaleCheck>(argument);
}

int ModalSaleCheck::UnitPrice(const Ref<UserFarmItem>& item, const Ref<FarmItem>& master) {
    if (item) {
        const Ref<UserOtomo> otomo = item->IsOtomo() ? item->UserOtomo() : nullptr;
        // An owned item is priced at its companion's current level; anything without a companion
        // counts as level 1.
        return item->addDeny(otomo ? otomo->lv : 1);
    }
    if (!master) return 0;
    const auto otomo = master->IsOtomo() ? Utility::GetOtomoData(master) : nullptr;
    // Nothing is owned yet, so the companion's starting level is used. Without companion data the
    // market's base price stands as it is.
    return otomo ? UserFarmItem::calcAddDeny(master->Market.addDeny, otomo->initLv) : master->Market.addDeny;
}

Routine ModalSaleCheck::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<ModalSaleCheckArgment>();
    if (!_sceneArgument) co_return;

    const auto canvas = SetUICanvas(CanvasName, _sceneArgument->SortOrder);
    canvas->Require("Backdrop")->SetActive(!_sceneArgument->IsOverItsScreen);
    // Remembers whether the thumbnail manager was made here, because only then may this dialog
    // dispose of it; one passed in belongs to the opener.
    _isNewThumbMgr = !_sceneArgument->ThumbMgr;
    _thumbMgr = _isNewThumbMgr ? Make<ThumbnailManager>() : _sceneArgument->ThumbMgr;
    _SetupButtons();

    const auto& entries = _sceneArgument->ItemList;
    int saleTotal = 0;
    // All ten slots are visited so that those without an entry are hidden. Only the first IconMax
    // entries are shown and counted in the total.
    for (int i = 0; i < IconMax; ++i) saleTotal += _SetupIcon(i, i < CountOf(entries) ? entries[i] : nullptr);
    _ShowTotals(saleTotal);

    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Modal_SellingCheck, Tutorial::LocateBelow(Owner()));
    canvas->SetActive(true);
    // Started after the canvas is active, since the routine waits for the window to take its final
    // place.
    StartRoutine(this, _HideScreenTopUnderIt(canvas));
}

// Measured once the window has grown in and stands.
Routine ModalSaleCheck::_HideScreenTopUnderIt(Handle<SceneObject> canvas) {
    // The handle is taken by value because the routine outlives OnStart's local variable.
    if (_sceneArgument->ScreenTop.empty()) co_return;
    const Handle<SceneObject> ribbonPart = canvas->Require("Ribbon");
    const Handle<SceneObject> framePart = canvas->Require("WindowFrame");
    Rect ribbon, frame;
    for (;;) {
        co_await NextFrame();
        // The window may be closed while this waits for it to settle.
        if (!canvas) co_return;
        const Rect nowRibbon = UiQuery::ScreenRect(*ribbonPart), nowFrame = UiQuery::ScreenRect(*framePart);
        // Two frames with the same rectangles mean that the window stands still. The first pass
        // compares with empty rectangles, so it normally takes at least one more frame.
        if (nowRibbon == ribbon && nowFrame == frame) break;
        ribbon = nowRibbon;
        frame = nowFrame;
    }
    // Faded out rather than switched off, so that a row's layout keeps the others where they stood.
    for (const Handle<SceneObject>& part : _sceneArgument->ScreenTop) {
        // Parts that are gone or already hidden are left alone, so nothing is noted that would
        // need restoring.
        if (!part || !part->IsActive()) continue;
        const Rect shown = UiQuery::ScreenRect(*part);
        // Touching either the ribbon or the frame is enough; a part clear of both stays visible.
        if (!shown.Overlaps(ribbon) && !shown.Overlaps(frame)) continue;
        const Handle<CanvasGroup> group = part->GetOrAddComponent<CanvasGroup>();
        // The old alpha is noted before it is overwritten: a part at 0.8 goes to 0 and later
        // returns to 0.8, not to 1.
        _hiddenTop.push_back({group, group->alpha});
        group->alpha = 0;
    }
}

void ModalSaleCheck::_ShowScreenTop() {
    // The list is emptied as it is taken, so the second call, from OnDestroy after an answer, does
    // nothing. Parts destroyed in the meantime are skipped.
    for (const auto& [group, alpha] : std::exchange(_hiddenTop, {}))
        if (group) group->alpha = alpha;
}

void ModalSaleCheck::OnDestroy() {
    // Gone another way than by its buttons, as back to the title.
    _ShowScreenTop();
}

void ModalSaleCheck::_SetupButtons() {
    _clickEvents = Make<ClickEvents>();
    const auto add = [this](const char* name, bool isYes, MrlSE sound) {
        const auto answer = Bind(this, [this, isYes] { return _OnActionSelect(isYes); });
        _clickEvents->AddClick(0, Require<Button>(name), answer, {}, {}, sound);
    };
    add("BTN_hai", true, MrlSE::se0014);
    add("BTN_iie", false, MrlSE::se0002);
}

int ModalSaleCheck::_SetupIcon(int index, const Ref<IItemDataData>& entry) {
    // The slot objects are numbered from 0, so the index serves both as name and as place in
    // ItemList.
    const auto slot = Require(fmt::format("cv_item_icon{}", index));
    slot->SetActive(static_cast<bool>(entry));
    if (!entry) return 0;

    // The index is captured rather than the entry, as the detail window takes the whole list and a
    // place in it.
    slot->GetOrAddComponent<LongPressGesture>()->onLongPressed.Add(slot,
                                                                   Bind(this, [this, index] { _OpenDetail(index); }));
    const Ref<FarmItem> master = Utility::GetItemData(entry->GetId());
    const Season season = GameManager::UserData->Profile->season();
    // If the item or its look for the current season is not found, no picture is loaded, but the
    // count and price are still worked out.
    if (const auto look = master ? Utility::GetItemResourceData(master, season) : nullptr)
        _thumbMgr->LoadImage(slot->Require<RawImage>("RIMG_item"), look->thumbnail);

    const int count = CountToSell(entry);
    // A single thing needs no count tag.
    slot->Require("tag")->SetActive(count > 1);
    const std::string format = Utility::GetCommonText(TextLabel::COMMON_FMT_NUM2);
    slot->Require<Text>("TX_num")->SetText(Strings::Replace(format, "#num#", std::to_string(count)));
    // Three things at 120 each add 360 to the total. UnitPrice copes with a missing owned item or
    // master.
    return UnitPrice(entry->GetUserFarmItem(), master) * count;
}

void ModalSaleCheck::_ShowTotals(int saleTotal) {
    const UserProfile& profile = *GameManager::UserData->Profile;
    // A Point above 0 makes this an exchange: the summed prices are then ignored, and the gain is
    // Point itself.
    const bool isExchange = _sceneArgument->Point > 0;
    const DataType type = isExchange ? DataType::Point : DataType::Deny;
    const int gain = isExchange ? _sceneArgument->Point : saleTotal;
    const int before = isExchange ? profile.point : profile.deny;
    UIUtility::SetBeforeAfterOneParams(Require("total_amount")->Require("denny"), type, gain);
    // With 200 points held and Point at 50, this shows 200 before and 250 after. It is only a
    // preview; the profile is not changed.
    UIUtility::SetBeforeAfterParams(Owner(), type, before, before + gain);
    if (isExchange)
        Require<Text>("TX_message")->SetText(Utility::GetCommonText(TextLabel::COMMON_MODAL_CONFIRM_POINT_EXCHANGE));
    else if (!_sceneArgument->Message.empty())
        Require<Text>("TX_message")->SetText(_sceneArgument->Message);
}

void ModalSaleCheck::_OpenDetail(int index) {
    GameManager::PlaySE_OK();
    // The detail window shares this dialog's thumbnail manager and gets a higher sorting order.
    ModalItemDetail::CreateCommon(index, _sceneArgument->ItemList, _thumbMgr, {}, false, SortingOrder + 2);
}

Routine ModalSaleCheck::_OnActionSelect(bool isYes) {
    co_await CloseWithAnimation(Bind(this, [this, isYes] {
        // The screen's top is restored before the callback, so the opener finds its screen as it
        // was. The thumbnail manager is disposed of last, once the callback is done.
        _ShowScreenTop();
        _sceneArgument->ActionSelect.CallIfSet(isYes);
        if (_isNewThumbMgr) _thumbMgr->Dispose();
    }));
}

}  // namespace MrlApp::Parts::UI
