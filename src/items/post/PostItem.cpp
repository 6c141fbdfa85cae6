/*
 * Draws one cell of a post box page from its entry and hands the cell's taps, long presses and
 * Receive clicks to the callbacks it was built with. The constructor finds the parts, hooks the
 * gestures and then draws; UpdateData draws again when the cell gets an entry with another id. A
 * draw puts the select frame, the grey cover and the sale price away, so the cell's owner has to
 * set them again afterwards. FitRoute and RouteColor are static and work on a bare pill or colour
 * table, without a PostItem.
 */
#include "items/post/PostItem.h"

#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Post {

namespace {

constexpr float LongPressTime = 0.65f;
// Between the widened pill and what stands beside it, in layout units.
constexpr float RouteGap = 6;
const Color NeutralRoute{0.55f, 0.45f, 0.35f, 1};

// A null handle is passed over, so a cell may lack a part that is only switched on and off.
void Show(const Handle<SceneObject>& object, bool isOn) {
    if (object) object->SetActive(isOn);
}

}  // namespace

// A sender's name longer than the pill holds at the least size its letters shrink to, as "Clover's Neighbour", ran
// out of it.
void PostItem::FitRoute(const Handle<SceneObject>& pill, float roomRight) {
    const auto name = pill->Require<Text>("TX_Root");
    const Rect local = pill->LocalRect();
    // World units per layout unit; the floor of 1 keeps a pill not yet laid out from dividing by
    // zero.
    const float scale = pill->WorldRect().width / std::max(local.width, 1.f);
    if (scale <= 0) return;
    const float margins = local.width - name->Owner()->LocalRect().width;
    const float left = pill->WorldRect().x;
    // Never below RouteWidth, as std::clamp needs its upper bound no lower than its lower one.
    // With 400 world units to roomRight at scale 2, the room is 200 - 6 = 194.
    const float room = std::max((roomRight - left) / scale - RouteGap, RouteWidth);
    // With margins of 20 and a room of 194, a name 170 wide gives 190, one 200 wide stops at 194,
    // and one 80 wide stays at 140.
    const float width = std::clamp(name->PreferredWidth() + margins, RouteWidth, room);
    if (width == local.width) return;
    pill->SetSize({width, local.height});
    // Its left end stays where the cell lays it out.
    const float shift = (left - pill->WorldRect().x) / scale;
    // A resize may move the left end, depending on the pivot: about the centre, going from 140 to
    // 200 puts it 30 further left, and the shift adds those 30 back.
    pill->SetAnchoredPosition(pill->AnchoredPosition() + Vec2(shift, 0));
}

Color PostItem::RouteColor(const std::vector<Color>& colorList, RestrictRoute route) {
    const int index = ToInt(route);
    return index >= 0 && index < CountOf(colorList) ? colorList[index] : NeutralRoute;
}

PostItem::PostItem(int index, Ref<UserPostItem> data, Handle<SceneObject> go, const Ref<ThumbnailManager>& thumbMgr,
                   const std::vector<Color>& colorList, Action actionTap, Action actionPress, Action actionReceive)
    : Index(index), GO(std::move(go)), Data(std::move(data)) {
    _goReceive = GO->Find("BTN_Receive");
    _goFrame = GO->Find("IMG_select_frame");
    _goDisable = GO->Find("disable");
    _goSalePrice = GO->Find("sale_price");
    // The closures test this handle at each call, so a gesture that comes after the item has gone
    // does nothing.
    const Handle<PostItem> self = Handle<PostItem>(this);
    const auto call = [self](const Action& action) {
        return [self, action] {
            if (self) action(Ref<PostItem>(self));
        };
    };
    GO->Require("base_normal")->GetComponent<TapGesture>()->onTapped.Add(GO, call(actionTap));
    // The grey over what cannot be sold keeps the tap from the letter, and hands it on, for the scene to say why.
    if (_goDisable) _goDisable->GetOrAddComponent<TapGesture>()->onTapped.Add(GO, call(actionTap));
    const auto press = GO->Require("RIMG_Thumbnail")->GetOrAddComponent<LongPressGesture>();
    press->timeToPress = LongPressTime;
    press->onLongPressed.Add(GO, call(actionPress));
    _goReceive->GetComponent<Button>()->onClick.Add(GO, call(actionReceive));
    _Draw(thumbMgr, colorList);
}

void PostItem::UpdateData(const Ref<UserPostItem>& data, const Ref<ThumbnailManager>& thumbMgr,
                          const std::vector<Color>& colorList) {
    // An empty place counts as -1, so going from empty to empty draws nothing. With an equal id
    // the Data already held stays.
    const int id = data ? data->id : -1;
    if (id == GetPostId()) return;
    Data = data;
    _Draw(thumbMgr, colorList);
}

int PostItem::SalePrice() const {
    if (!Data || Data->type != DataType::Farm) return 0;
    const Ref<FarmItem> master = Utility::GetItemData(Data->itemId);
    if (!master || !master->Market.IsNowSell()) return 0;
    int price = master->Market.addDeny;
    if (master->IsOtomo()) price = UserFarmItem::calcAddDeny(price, 1);
    // For the whole stack: a price of 30 and a quantity of 4 give 120.
    return price * Data->quantity;
}

void PostItem::_Draw(const Ref<ThumbnailManager>& thumbMgr, const std::vector<Color>& colorList) {
    const bool isItem = static_cast<bool>(Data);
    Show(GO->Find("base_normal"), isItem);
    Show(GO->Find("base_empty"), !isItem);
    for (const char* name : {"RIMG_Thumbnail", "IMG_Icon_root", "TX_ItemName", "IMG_Root", "TXM_num", "BTN_Receive",
                             "IMG_Icon_hourgrass", "TX_DeleteTime", "IMG_Icon_sell"})
        Show(GO->Find(name), isItem);
    SetSelectFrame(false);
    SetDisable(false);
    SetSellPrice(false);
    // Below this point Data is not null.
    if (!isItem) return;

    const auto shown = Utility::GetUtilityItemData(Data->type, Data->itemId, Data->quantity, true);
    GO->Require<Text>("TX_ItemName")->SetText(shown->Name);
    const bool isCount = !shown->IsAddNum && Data->quantity >= 1;
    Show(GO->Find("TXM_num"), isCount);
    if (isCount) {
        const std::string format = Utility::GetCommonText(TextLabel::COMMON_FMT_NUM2);
        GO->Require<Text>("TXM_num")->SetText(Strings::Replace(format, "#num#", Format::Grouped(Data->quantity)));
    }
    if (!shown->Thumbnail.empty()) thumbMgr->LoadImage(GO->Require<RawImage>("RIMG_Thumbnail"), shown->Thumbnail);
    const auto root = GO->Require("IMG_Root");
    root->GetComponent<Image>()->color = RouteColor(colorList, Data->route);
    // The sender's name is what somebody wrote: plain text.
    root->Require<Text>("TX_Root")->SetPlainText(Data->sender);

    const bool isTimed = Data->expireTime > 0;
    // Without a date beside it the pill may reach as far as Collect.
    const auto beside = GO->Find(isTimed ? "IMG_Icon_hourgrass" : "BTN_Receive");
    // Comes after the name is set, because FitRoute measures the label's present text.
    FitRoute(root, beside ? beside->WorldRect().x : root->WorldRect().Max().x);
    Show(GO->Find("IMG_Icon_hourgrass"), isTimed);
    Show(GO->Find("TX_DeleteTime"), isTimed);
    if (isTimed) GO->Require<Text>("TX_DeleteTime")->SetText(Utility::UnixTimeToDateAndTime(Data->expireTime));
    const int price = SalePrice();
    Show(GO->Find("IMG_Icon_sell"), price > 0);
    // Only fills in the number; SetSellPrice decides whether it is seen.
    if (price > 0 && _goSalePrice) _goSalePrice->Require<Text>("TX_num")->SetText(Format::Grouped(price));
}

void PostItem::SetSelectFrame(bool isOn) const { Show(_goFrame, isOn); }
void PostItem::SetDisable(bool isOn) const { Show(_goDisable, isOn); }
// An empty place keeps its button hidden whatever is asked, so callers need not test Data first.
void PostItem::SetReceive(bool isOn) const { Show(_goReceive, isOn && Data); }
void PostItem::SetSellPrice(bool isOn) const { Show(_goSalePrice, isOn && Data); }

}  // namespace MrlApp::Scenes::Post
