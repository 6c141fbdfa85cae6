/*
 * Asks the player to confirm a draw paid in jewels. OnStart finds the window's parts and binds the
 * buttons, then UpdateView shows either the question with the balance before and after, or a
 * warning when the jewels fall short. The yes and close buttons each run their own callback from
 * the argument and then delete the scene, and _isClosed makes later presses do nothing. The
 * caller's callback is what starts the draw.
 */
#include "shops/alchemy/ModalRenkinUIConfirm.h"

#include "common/Localize.h"

#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalSCTransactionAct.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "texts/Alchemy.h"

namespace MrlApp::Scenes::Renkin {

using namespace Parts::Alchemy;
using Global::MrlSE;

REGISTER_COMPONENT(ModalRenkinUIConfirm);

namespace {

constexpr int OtherCap = 999;

std::string AlchemyText(int id) {
    return Utility::GetText(GameManager::GameText->GetTextList(TextLabel::FILE_ALCHEMY), id);
}

// Turns the records' "below 1 means unset" into an empty optional for the legal notice: 0 gives
// nullopt, while 1 and above pass through.
std::optional<std::int64_t> IfSet(int time) { return time >= 1 ? std::optional<std::int64_t>(time) : std::nullopt; }

}  // namespace

// ---- Before and after

BeforeAfter::BeforeAfter(const Handle<SceneObject>& object) : _Obj(object) {
    // Without an object the handles and icon maps stay empty, and SetType and SetValue then change
    // nothing.
    if (!_Obj) return;
    _TX_before_num = _Obj->Find<Text>("before/TX_num");
    _TX_after_num = _Obj->Find<Text>("after/TX_num");
    // The kit's amounts hold their mark directly.
    for (const auto& [mark, side] :
         {std::pair{&_before_OverflowPlus, "before"}, std::pair{&_after_OverflowPlus, "after"}}) {
        *mark = _Obj->Find(fmt::format("{}/overflow_plus/IMG_overflow_plus", side));
        // Tried only when the nested path finds nothing. If this fails too, the mark stays null.
        if (!*mark) *mark = _Obj->Find(fmt::format("{}/IMG_overflow_plus", side));
    }
    static constexpr std::array<std::pair<IconType, const char*>, 6> Icons{{{IconType::Denny, "IMG_Icon_Denny"},
                                                                            {IconType::Stone, "IMG_Icon_Stone"},
                                                                            {IconType::Point, "IMG_Icon_Point"},
                                                                            {IconType::Ticket, "IMG_guild_ticket"},
                                                                            {IconType::Piyocube, "IMG_piyocubeiIcon"},
                                                                            {IconType::Pinkcube, "IMG_pinkcubeiIcon"}}};
    // An icon that the layout lacks is stored as a null handle, which is why SetType tests each
    // one.
    for (const auto& [type, name] : Icons) {
        _BeforeIcons[type] = _Obj->Find(fmt::format("before/{}", name));
        _AfterIcons[type] = _Obj->Find(fmt::format("after/{}", name));
    }
}

// The largest number shown for a currency. The switch has no default, so a compiler can warn about
// a new type left out of it; a value outside the enum gets OtherCap.
int BeforeAfter::Cap(IconType type) {
    switch (type) {
        case IconType::Denny: return 99'999'999;
        case IconType::Stone: return 99'999;
        case IconType::Point: return 999'999;
        case IconType::Ticket: return 999;
        case IconType::Piyocube:
        case IconType::Pinkcube: return 99'999;
    }
    return OtherCap;
}

// Call this before SetValue, which takes its cap from the type stored here.
void BeforeAfter::SetType(IconType type) {
    _CurrentType = type;
    for (const auto* icons : {&_BeforeIcons, &_AfterIcons}) {
        for (const auto& [iconType, icon] : *icons) {
            if (icon) icon->SetActive(iconType == type);
        }
    }
}

// The cap concerns the display alone. With Stone, an amount of 120,000 is handed over with a cap
// of 99,999 and the mark of its own side.
void BeforeAfter::SetValue(int before, int after) {
    const int cap = Cap(_CurrentType);
    if (_TX_before_num) _TX_before_num->SetText(Utility::GetNumString(before, cap, true, _before_OverflowPlus));
    if (_TX_after_num) _TX_after_num->SetText(Utility::GetNumString(after, cap, true, _after_OverflowPlus));
}

// ---- The dialog

void ModalRenkinUIConfirm::Create(const Ref<Parts::ActionAlchemy>& action, const SceneArgument::Handler& closeCallback,
                                  const Callback<void(Ref<Price>)>& executeCallback, int sortOrder,
                                  const Ref<Shop>& shop, const Ref<Price>& price) {
    AddScene<ModalRenkinUIConfirm>(
        Make<RenkinConfirmArgument>(action, shop, price, sortOrder, closeCallback, executeCallback));
}

std::string ModalRenkinUIConfirm::LegalItemName(const Shop& shop, const Price& price) {
    // #num# is replaced last, so it is also filled in the price-down text added in between. With a
    // GachaCount of 10, both texts get "10".
    std::string name = Strings::Replace(AlchemyText(TextLabel::ALCHEMY_SHOP_NAME), "#name#", shop.Name);
    if (price.IsPriceDown) name += AlchemyText(TextLabel::ALCHEMY_PRICE_DOWN);
    return Strings::Replace(name, "#num#", std::to_string(price.GachaCount));
}

Routine ModalRenkinUIConfirm::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RenkinConfirmArgument>();
    // Without the right argument the coroutine ends here, before the canvas is set up or any
    // button is bound.
    if (!_sceneArg) co_return;
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    _window = canvas->Find("Window");
    _BeforeAfter = Make<BeforeAfter>(_window->Find("before_after"));
    for (const auto* name : {"WindowTitle/BTN_Close", "BTN_no_yameru"}) {
        // The two close buttons are looked up with Find and may be absent, whereas the yes button
        // below goes through Require.
        if (const auto button = _window->Find<Button>(name))
            button->onClick.Add(this, Bind(this, &ModalRenkinUIConfirm::_ActionClose));
    }
    _window->Require<Button>("BTN_yes")->onClick.Add(this, Bind(this, &ModalRenkinUIConfirm::_OnGotoRenkinStart));
    if (const auto law = canvas->Find<Button>("WindowTitle/Law12-6/BTN_Law"))
        law->onClick.Add(this, Bind(this, &ModalRenkinUIConfirm::_OnSCTA));
    // The view is filled before the canvas is activated, so the player does not see the layout's
    // own placeholder texts.
    UpdateView();
    canvas->SetActive(true);
}

void ModalRenkinUIConfirm::UpdateView() {
    const int before = GameManager::UserData->Profile->jewel;
    const int price = _sceneArg->Price->GachaPrice;
    // An exact match is enough: 500 jewels for a price of 500 leave 0 and the yes button stays.
    const bool isShort = before < price;
    for (const auto* name : {"BTN_yes", "before_after", "TXM_message"}) {
        // Hiding the yes button is what holds back a draw the balance cannot pay;
        // _OnGotoRenkinStart does not compare the two again.
        if (const auto object = _window->Find(name)) object->SetActive(!isShort);
    }
    if (const auto warning = _window->Find("warning")) warning->SetActive(isShort);
    if (isShort) {
        // The warning gives the figures, where it said only that the gems fell short, alone in the window.
        std::string words = Localize("このれんきんには#need#ジェムが必要です。持っているジェムは#have#です。");
        words = Strings::Replace(words, "#need#", Utility::GetNumString(price, 99'999'999, true));
        words = Strings::Replace(words, "#have#", Utility::GetNumString(before, 99'999'999, true));
        _window->Require<Text>("warning/TX_warning")->SetText(words);
        return;
    }
    _window->Require<Text>("TXM_message")
        ->SetText(Strings::Replace(AlchemyText(TextLabel::ALCHEMY_CONFIRM_MESSAGE), "#num#", std::to_string(price)));
    _BeforeAfter->SetType(BeforeAfter::IconType::Stone);
    // Reached only when the balance covers the price, so the second amount is not negative: 1200
    // jewels at a price of 300 show 1200 and 900.
    _BeforeAfter->SetValue(before, before - price);
}

void ModalRenkinUIConfirm::_ActionClose() {
    if (_isClosed) return;
    GameManager::PlaySE(MrlSE::se0002);
    // Null tells the caller that the dialog was closed without a result. The callback runs before
    // the scene is deleted, while the argument is still held.
    _sceneArg->CloseCallback.CallIfSet(nullptr);
    _SceneDelete();
}

void ModalRenkinUIConfirm::_OnGotoRenkinStart() {
    if (_isClosed) return;
    GameManager::PlaySE(MrlSE::se0000);
    // Hands over the price the dialog was opened with. CloseCallback is not called on this path,
    // so a caller must do its clean-up for a confirmed draw in ExecAction.
    _sceneArg->ExecAction.CallIfSet(_sceneArg->Price);
    _SceneDelete();
}

void ModalRenkinUIConfirm::_OnSCTA() {
    if (_isClosed) return;
    GameManager::PlaySE(MrlSE::se0000);
    const auto& shop = *_sceneArg->Shop;
    const auto& price = *_sceneArg->Price;
    // The quantity is 1 with the full price because the item name already includes the draw count.
    // The notice gets a sort order two above this dialog, which stays open.
    Parts::UI::ModalSCTransactionAct::Create(LegalItemName(shop, price), 1, price.GachaPrice, IfSet(shop.StartTime),
                                             IfSet(shop.EndTime), _sceneArg->SortOrder + 2);
}

void ModalRenkinUIConfirm::_SceneDelete() {
    _isClosed = true;
    DeleteScene();
}

// Lets go of the argument and with it the dialog's hold on the callbacks and what they capture. No
// handler may read _sceneArg after this.
void ModalRenkinUIConfirm::OnDestroy() { _sceneArg = nullptr; }

}  // namespace MrlApp::Scenes::Renkin
