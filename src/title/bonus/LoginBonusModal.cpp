/*
 * Runs a login-bonus dialog from opening to closing. OnStart prepares the canvas and the texts,
 * wires the two closing buttons and lets the derived class fill the page through SetPageInfo.
 * SetSeries, called from there, keeps two things for later: a sentence for each shown day, said
 * when its picture is tapped, and today's reward if it is coins or gems. _Close takes the touches
 * off the pictures and starts a message about the changed balance, in a routine that does not
 * depend on the dialog.
 */
#include "title/bonus/LoginBonusModal.h"

#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "texts/Loginbonus.h"

namespace MrlApp::Scenes::Login {

namespace {

// Caps handed to GetNumString for the two amounts in the closing message, one for each currency.
constexpr int DenyShownMax = 99'999'999;
constexpr int JewelShownMax = 99'999;

}  // namespace

// The texts are awaited before SetPageInfo, which reads them, and the canvas is activated last,
// once the page is filled. The argument must be a LoginBonusArgument or derive from it.
Routine LoginBonusModal::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sortOrder = args.As<LoginBonusArgument>()->SortOrder;
    const auto canvas = SetUICanvas(GetCanvasName(), _sortOrder);
    co_await GetTextUnitData(TextLabel::FILE_LOGINBONUS);
    SetPushButon("BTN_Close", Bind(this, [this] { _Close(&GameManager::PlaySE_Cansel); }));
    SetPushButon("BTN_OK", Bind(this, [this] { _Close(&GameManager::PlaySE_OK); }));
    SetPageInfo();
    SetPushEnable(true);
    canvas->SetActive(true);
}

// Slot names count from 1 and days from 0, so slot i + 1 shows day i. With 7 slots and 5 days,
// slots 1 to 5 are filled, 6 and 7 are hidden and their words stay empty. Days beyond slotCount
// are not shown.
void LoginBonusModal::SetSeries(const UserLoginBonus& bonus, int slotCount, DayLabel label) {
    const int dayCount = CountOf(bonus.items);
    _dayWords.assign(slotCount, std::string());
    for (int i = 0; i < slotCount; ++i) {
        const auto slot = Require(fmt::format("Items/item_icon{}", i + 1));
        slot->SetActive(i < dayCount);
        if (i >= dayCount) continue;
        const LoginBonusItem& day = *bonus.items.at(i);
        SetSlot(slot, *day.item);
        SetTextMesh("TX_date",
                    label == DayLabel::Date ? fmt::format("{}/{}", day.month, day.day)
                                            : std::to_string(i + 1) + GetGameText(TextLabel::LOGINBONUS_DAY),
                    slot);
        SetActiveObject("IMG_stamp", day.isGot, slot);
        // A day's present says when it comes, where a tap on one to come went unanswered.
        const std::string date = label == DayLabel::Date
                                     ? fmt::format("{}/{}", day.month, day.day)
                                     : Strings::Replace(Localize("#num#日目"), "#num#", std::to_string(i + 1));
        // The order of the cases matters: today's sentence wins even when the day is already
        // marked as got. With index 2, day 0 without the mark reads as missed, and day 4 as still
        // to come.
        const char* words = i == bonus.index  ? "今日のプレゼントは#name#です。"
                            : day.isGot       ? "#date#のプレゼント、#name#はもう受け取りました。"
                            : i < bonus.index ? "#date#のプレゼント、#name#は受け取れませんでした。"
                                              : "#date#のプレゼントは#name#です。その日に遊ぶと届きます。";
        // The name goes in last, so nothing inside an item's name is taken for the date mark.
        _dayWords.at(i) =
            Strings::Replace(Strings::Replace(Localize(words), "#date#", date), "#name#", GetItemName(*day.item));
        const auto picture = slot->Require("cv_item_icon");
        // An earlier touch is removed first, so that filling a slot again does not leave two
        // handlers on its picture.
        DeleteTouch(picture);
        AddImgTouch(picture, i, Bind(this, [this](int index) { _SayDay(index); }));
    }

    const auto today = Require("loginbonus/Today");
    // An index such as -1, or one equal to dayCount, hides the panel and ends the method before
    // the list is read at that index.
    today->SetActive(bonus.index >= 0 && bonus.index < dayCount);
    if (!today->IsActiveSelf()) return;
    const DataTypeValue& reward = *bonus.items.at(bonus.index)->item;
    // For other kinds of reward this stays empty, and closing says nothing about a balance.
    if (reward.type == DataType::Deny || reward.type == DataType::Jewel) _todaysMoney = reward;
    SetTextMesh("TX_name", GetItemName(reward), today);
    _SetReward(today, "RIMG_Item", "TXM_num", reward);
}

void LoginBonusModal::SetSlot(const Handle<SceneObject>& slot, const DataTypeValue& reward) {
    _SetReward(slot, "RIMG_item", "TXM_num2", reward);
}

// Shared by the day slots and today's panel, whose picture and count objects have different names.
void LoginBonusModal::_SetReward(const Handle<SceneObject>& parent, Name imageName, Name countName,
                                 const DataTypeValue& reward) {
    const auto data = Utility::GetUtilityItemData(reward.type, reward.value, reward.quantity);
    if (!data->Thumbnail.empty()) SetThumnailImage(parent->Require<RawImage>(imageName), data->Thumbnail);
    // A currency has its amount in the reward's value, which the item data knows.
    const int quantity = std::max(reward.quantity, data->Quantitiy);
    // A single piece shows no number. A quantity of 0 with an item amount of 500 gives 500 and
    // shows it; 1 and 1 give 1 and hide it.
    SetActiveObject(countName, quantity > 1, parent);
    SetTextMesh(countName, ReplaceTextNumAddx(GetGameText(TextLabel::LOGINBONUS_NUM), quantity, reward.type), parent);
}

void LoginBonusModal::_SayDay(int index) {
    if (index < 0 || index >= CountOf(_dayWords) || _dayWords.at(index).empty()) return;
    GameManager::PlaySE(MrlSE::se0000);
    // At least two above the dialog, and never below the usual order for messages over a modal.
    Parts::UI::UICommonMessage::Create(_dayWords.at(index), {}, std::max(_sortOrder + 2, UISortOrder::MessageOnModal));
}

void LoginBonusModal::_Close(void (*playSound)()) {
    if (!CheckPushEnable()) return;
    // A dialog that did not call SetSeries has no words, so the loop does nothing there.
    for (int i = 0; i < CountOf(_dayWords); ++i)
        if (const auto picture = Find(fmt::format("Items/item_icon{}/cv_item_icon", i + 1))) DeleteTouch(picture);
    playSound();
    RemoveGameText(TextLabel::FILE_LOGINBONUS);
    // Must come before DeleteScene, as it reads the reward kept in this dialog.
    _SayMoneyCame();
    DeleteScene();
}

// The bar's coins or gems jump as the dialog goes: the word says by how much and why, where they grew unexplained.
void LoginBonusModal::_SayMoneyCame() const {
    if (!_todaysMoney) return;
    const bool isDeny = _todaysMoney->type == DataType::Deny;
    const auto data = Utility::GetUtilityItemData(_todaysMoney->type, _todaysMoney->value, _todaysMoney->quantity);
    const int gain = std::max(_todaysMoney->quantity, data->Quantitiy);
    const UserProfile& profile = *GameManager::UserData->Profile;
    const int after = isDeny ? profile.deny : profile.jewel;
    const int cap = isDeny ? DenyShownMax : JewelShownMax;
    std::string text = Localize("今日のプレゼントを受け取りました。#kind#: #before# → #after#");
    text = Strings::Replace(text, "#kind#",
                            Utility::GetCommonText(isDeny ? TextLabel::COMMON_DENY : TextLabel::COMMON_JEWEL));
    // The profile already holds the reward, so the earlier amount is worked back: 1500 now and a
    // gain of 500 read as 1000 → 1500. A gain above the balance gives 0, not a negative number.
    text = Strings::Replace(text, "#before#", Utility::GetNumString(std::max(after - gain, 0), cap, true));
    text = Strings::Replace(text, "#after#", Utility::GetNumString(after, cap, true));
    StartRoutine(nullptr, _SayOnceClear(std::move(text)));
}

// After the notices that follow the dialog. The welcome presents close just before the tour says that it is over:
// the word comes with those closing words, beside them, as the bar changes, where it waited for them to be tapped
// away and the coins had grown unexplained meanwhile.
Routine LoginBonusModal::_SayOnceClear(std::string text) {
    // A missing notice checker counts as not busy. After the notices, the wait ends when no farm
    // tour is ahead or when the tour has words on screen.
    co_await Until([] {
        const auto notices = GameManager::NoticeChecker();
        if (notices && notices->IsBusy()) return false;
        return !Registry::Get(Keys::IsFarmTourAhead)() || !Registry::Get(Keys::TourWordsOnScreen)().empty();
    });
    // A way back to the title meanwhile leaves the farm that the bar belongs to.
    if (!GameManager::IsSceneLoaded(SceneId::SceneFarm)) co_return;
    Parts::UI::UICommonMessage::Create(text, {}, UISortOrder::MessageOnModal);
}

}  // namespace MrlApp::Scenes::Login
