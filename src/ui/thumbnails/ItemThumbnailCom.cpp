/*
 * The common base of the item cards: it loads their prefabs, turns gestures into actions that
 * carry a key, and updates picture, stars and selection tag. Show and SetText skip names that a
 * prefab lacks, so the same code serves cards with different parts. The handlers wired by
 * InitTouch read ItemKey and `_isActive` at press time, so a card can get a new key or be dimmed
 * without wiring again. SetSelectFrame shows the tag at once but takes it away through an
 * animation, whose routine is held in `_disposable`.
 */
#include "ui/thumbnails/ItemThumbnailCom.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItemResource.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/LoadTemplate.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/OtomoStar.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts {

namespace {

struct TemplateSource {
    const char* bundle;
    const char* name;
};

// By ThumnailType.
constexpr TemplateSource Templates[] = {
    {"downloads/common/prefabs/cv_item_thumbnail_00.ab", "CV_ItemThumbnail_00"},
    {"downloads/otomo/prefabs.ab", "CV_material"},
    {"downloads/otomo/prefabs.ab", "CV_otomo_hensei_info"},
    {"downloads/otomo/prefabs.ab", "otomo_azukari"},
    {"downloads/piyohouse/prefabs.ab", "thumbnail"},
};

}  // namespace

Routine ItemThumbnailCom::LoadPrefab(int type, Callback<void(Ref<Template>)> action) {
    // Shared by all callers. A type outside the table loads the last valid one again: after type
    // 2, type 9 also loads "CV_otomo_hensei_info". Before any valid call it is the first entry.
    static TemplateSource last = Templates[0];
    if (type >= 0 && type < CountOf(Templates)) last = Templates[type];
    return LoadTemplate(last.bundle, last.name, std::move(action));
}

// The picture is fetched with Require, the group and the tag with Find, as a card may do without
// those two; this class tests for them before use.
ItemThumbnailCom::ItemThumbnailCom(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                   const PartNames& names)
    : GO(go),
      CvGroup(go->Find<CanvasGroup>(names.group)),
      ThumImage(go->Require<RawImage>(names.picture)),
      ThumbMgr(std::move(thumbMgr)),
      _goTag(go->Find(names.tag)) {
    Show("IMG_select_frame", false);
    if (_goTag) _goTag->SetActive(false);
}

void ItemThumbnailCom::InitTouch(const Handle<SceneObject>& target, KeyAction actionTap, KeyAction actionPress,
                                 KeyAction actionPlatePress) {
    // `target` must already carry its tap and long press gestures, whereas the plate and the bar
    // below get theirs added when missing.
    const auto tap = target->GetComponent<TapGesture>();
    // A tap that the screen's push guard kept is the card's only while it still shows that item and takes taps.
    _actionTap = Scenes::Explore::ScreenOperations::AsPress(
        tap, std::move(actionTap), Bind(this, [this](int key) { return _isActive && ItemKey == key; }));
    _actionPress = std::move(actionPress);
    _actionPlatePress = std::move(actionPlatePress);
    // The actions lead back to the screen, which holds this.
    WhenDestroyed(GO, Bind(this, &ItemThumbnailCom::ClearActions));

    tap->onTapped.Add(Bind(this, [this] {
        // A dimmed card still answers a tap, but with an action of its own; OnPressed would drop
        // it.
        if (!_isActive) return _actionDimmedTap.CallIfSet(ItemKey);
        OnPressed(_actionTap);
    }));
    // OnPressed is virtual, so a subclass can add to each press, as ItemThumbnail00 does with its
    // sound.
    target->GetComponent<LongPressGesture>()->onLongPressed.Add(Bind(this, [this] { OnPressed(_actionPress); }));
    if (!_actionPlatePress || !GO->Find("plate")) return;
    // The count's bar is of the same green tag: a tap on its number opens the count too, where it reached the card
    // beneath and un-picked the pile.
    for (const char* part : {"plate", "count_bar"}) {
        const auto tag = GO->Find(part);
        if (!tag) continue;
        tag->GetOrAddComponent<LongPressGesture>()->onLongPressed.Add(
            Bind(this, [this] { OnPressed(_actionPlatePress); }));
        tag->GetComponent<Graphic>()->raycastTarget = true;
        // A long press has had its action already when its finger lifts.
        tag->GetOrAddComponent<TapGesture>()->onTapped.Add(Bind(this, &ItemThumbnailCom::OnPlateClicked));
    }
}

// Also runs when GO is destroyed. The handlers stay on their gestures, but find empty actions,
// which CallIfSet passes over.
void ItemThumbnailCom::ClearActions() { _actionTap = _actionPress = _actionPlatePress = _actionDimmedTap = nullptr; }

void ItemThumbnailCom::OnPressed(const KeyAction& action) {
    if (_isActive) action.CallIfSet(ItemKey);
}

void ItemThumbnailCom::SetActive(bool isActive) {
    _isActive = isActive;
    // Without a canvas group the card looks the same, yet its presses are still held back.
    if (CvGroup) CvGroup->alpha = isActive ? 1 : 0.5f;
}

void ItemThumbnailCom::SetBlank(bool isShow) { Show("IMG_blank", isShow); }

void ItemThumbnailCom::Show(std::string_view path, bool isShown) const {
    if (const auto part = GO->Find(path)) part->SetActive(isShown);
}

void ItemThumbnailCom::SetText(std::string_view path, std::string text) const {
    // Names may be the players' own.
    if (const auto part = GO->Find<Text>(path)) part->SetPlainText(std::move(text));
}

void ItemThumbnailCom::_UpdateThumbnail(const std::string& name) {
    // With no manager to load from, the picture is switched off instead of still showing a former
    // item.
    ThumImage->SetEnabled(static_cast<bool>(ThumbMgr));
    if (ThumbMgr) ThumbMgr->LoadImage(ThumImage, name);
}

// The season is that of the player's profile. An item without master data or a resource leaves the
// picture as it was.
void ItemThumbnailCom::ShowItemPicture(int farmItemId) {
    const Ref<FarmItem> master = Utility::GetItemData(farmItemId);
    const auto resource =
        master ? Utility::GetItemResourceData(master, GameManager::UserData->Profile->season()) : nullptr;
    if (resource) _UpdateThumbnail(resource->thumbnail);
}

void ItemThumbnailCom::ShowStars(const Ref<UserFarmItem>& data) {
    const Ref<UserOtomo> otomo = data->IsOtomo() ? data->UserOtomo() : nullptr;
    Show("otomo_star", static_cast<bool>(otomo));
    // Asked for just when there is a companion, so cards for plain items need no stars part.
    if (otomo) GO->Require<OtomoStar>("otomo_star")->setStar(otomo->MItem->baseRank, otomo->rank);
}

void ItemThumbnailCom::SetRankStar(const UserOtomo& otomo, const std::vector<Handle<SceneObject>>& starOn,
                                   const std::vector<Handle<SceneObject>>& starOff) {
    // With a base rank of 5 and a rank of 3, stars 0 to 2 are lit, 3 and 4 unlit, and any further
    // ones hidden both ways. `starOff` must be at least as long as `starOn`, or `at` throws.
    for (int i = 0; i < CountOf(starOn); ++i) {
        starOn[i]->SetActive(i < otomo.MItem->baseRank && i < otomo.rank);
        starOff.at(i)->SetActive(i < otomo.MItem->baseRank && i >= otomo.rank);
    }
}

std::string ItemThumbnailCom::DescribeStat(const UserOtomo& otomo, int info) {
    switch (info) {
        // HP is given as its maximum, the next three stats as their current values.
        case 1: return WithNum("HP #num#", otomo.vitMax);
        case 2: return WithNum(Localize("こうげき #num#"), otomo.atkCur);
        case 3: return WithNum(Localize("ぼうぎょ #num#"), otomo.defCur);
        case 4: return WithNum(Localize("すばやさ #num#"), otomo.spdCur);
        default: return WithNum("Lv #num#", otomo.lv);
    }
}

// The words after the count agree with it: "5 times", "1 time".
std::string ItemThumbnailCom::WithNum(std::string_view format, int num) {
    // The number goes in first, because the wording is matched to the count in the finished text.
    return TextLayout::WordCounts(Scenes::Explore::ScreenOperations::ReplaceTextNum(format, num));
}

std::string ItemThumbnailCom::CommonText(int label) { return Utility::GetCommonText(label); }

void ItemThumbnailCom::SetSelectIndex(int index) { SetText("TXM_Order", std::to_string(index)); }

void ItemThumbnailCom::SetSelectQuantitiy(int quantitiy) {
    Show("TX_number", quantitiy > 0);
    SetText("TX_number", WithNum(CommonText(TextLabel::COMMON_FMT_NUM), quantitiy));
    // The count's bar reaches from beside the plate to a little past the count's last letter.
    const auto bar = GO->Find("count_bar");
    // Measured after SetText above, since the width depends on the letters just written.
    const auto number = GO->Find<Text>("TX_number");
    if (!bar || !number) return;
    bar->SetActive(quantitiy > 0);
    // A bar that runs down from under the plate keeps its width: its count shrinks to fit instead.
    if (bar->Pivot().y > 0.5f) return;
    constexpr float PastLetters = 10;
    const float start = bar->AnchoredPosition().x, textStart = number->Owner()->AnchoredPosition().x;
    // With the bar at 20, the text at 50 and letters 30 wide, the bar becomes 50 - 20 + 30 + 10 =
    // 70 wide. Its height stays.
    bar->SetSize({textStart - start + number->PreferredWidth() + PastLetters, bar->LocalRect().height});
}

void ItemThumbnailCom::SetSelectFrame(bool isOn, int index, int quantitiy) {
    if (!_goTag) return;
    Show("IMG_select_frame", isOn);
    if (!isOn) return _RemoveTag();

    SetSelectIndex(index);
    SetSelectQuantitiy(quantitiy);
    if (_disposable) _goTag->SetActive(false);
    // The removal's callback would otherwise switch the tag off again after this selection.
    StopAndClear(_disposable);
    _goTag->SetActive(true);
}

void ItemThumbnailCom::_RemoveTag() {
    // A tag that is not active has nothing to animate, so it is switched off directly.
    if (!_goTag->IsActive()) return _goTag->SetActive(false);
    // One removal at a time: deselecting again neither repeats the trigger nor starts a second
    // routine.
    if (_disposable) return;
    const auto animator = _goTag->GetComponent<Animator>();
    animator->SetTrigger("remove");
    // The callback empties `_disposable`, so that it is set only while a removal runs, which this
    // method and SetSelectFrame both go by.
    _disposable = StartRoutine(_goTag, Utility::AnimStopWaitCoroutine(animator), Bind(this, [this] {
                                   _goTag->SetActive(false);
                                   _disposable = nullptr;
                               }));
}

// Sets its fields itself instead of passing PartNames, so no picture, group or tag is looked up
// here, and `ThumImage` must be set before a picture is loaded. GO has to be in place before
// InitTouch, which ties the clearing of the actions to it.
ItemThumbnailHensei::ItemThumbnailHensei(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                         KeyAction actionTap, KeyAction actionPress) {
    GO = go;
    ThumbMgr = std::move(thumbMgr);
    InitTouch(go, std::move(actionTap), std::move(actionPress));
}

}  // namespace MrlApp::Parts
