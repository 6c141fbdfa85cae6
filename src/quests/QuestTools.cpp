/*
 * Small helpers that the quest screens share: wording for time left, a sort dropdown's choice and
 * contents, and button taps. Both time texts come from Counted and differ in their unit words and
 * spacing. SortIndexOf gives the index that FillSortDropdown expects, so the first is called
 * before the second.
 */
#include "quests/QuestTools.h"
#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "texts/Common.h"
#include "texts/Quest.h"

namespace MrlApp::Scenes::Quest {

namespace {

// The limit itself is outside: 9 days and 23 hours shows its hours, while 10 days and 1 hour reads
// as 10 days.
constexpr int HoursShownBelow = 10 * 86400;

// Days and any hours (under ten days), hours and any minutes, minutes, or seconds, each count followed by its unit
// word; `gap` goes between the two counts.
std::string Counted(int remainingTime, const std::array<std::string, 4>& words, const std::string& gap) {
    const auto& [day, hour, minute, second] = words;
    // A time already past counts as 0 and reads as zero seconds.
    const int t = std::max(remainingTime, 0);
    // The hours below a whole day go with it, as the minutes go with the hours: "2 days" for 2 days and 23 hours
    // read as a day lost the moment a quest of 3 days was taken. Past ten days they tell nothing and only crowd
    // an event's pill.
    if (t >= 86400) {
        std::string text = std::to_string(t / 86400) + day;
        // 93,600 seconds is 26 hours: 1 day, and 26 % 24 leaves 2 hours. Minutes are dropped here.
        if (const int hours = t / 3600 % 24; hours != 0 && t < HoursShownBelow)
            text += gap + std::to_string(hours) + hour;
        return text;
    }
    if (t >= 3600) {
        std::string text = std::to_string(t / 3600) + hour;
        // Everything rounds down: 7,259 seconds is 120 full minutes, so it reads as 2 hours and no
        // minutes.
        if (const int minutes = t / 60 % 60; minutes != 0) text += gap + std::to_string(minutes) + minute;
        return text;
    }
    if (t >= 60) return std::to_string(t / 60) + minute;
    return std::to_string(t) + second;
}

}  // namespace

// The tag wraps the unit word alone, so the digits keep the label's own style. Nothing goes
// between two counts.
std::string QuestTools::GetRemainingTime(int remainingTime, const std::optional<std::string>& fontTag) {
    const auto unit = [&](int textId) {
        const std::string word = Utility::GetCommonText(textId);
        return fontTag ? Strings::Replace(*fontTag, "#text#", word) : word;
    };
    return Counted(remainingTime,
                   {unit(TextLabel::COMMON_DAY), unit(TextLabel::COMMON_HOUR), unit(TextLabel::COMMON_MIN),
                    unit(TextLabel::COMMON_SEC)},
                   "");
}

std::string QuestTools::GetTimeToFinish(int remainingTime, const Ref<Types::TextList>& texts) {
    using namespace TextLabel;
    const auto word = [&](int textId) { return Utility::GetText(texts, textId); };
    const std::string left =
        Counted(remainingTime, {word(QUEST_QL_DAY), word(QUEST_QL_HOUR), word(QUEST_QL_MIN), word(QUEST_QL_SEC)}, " ");
    return Strings::Replace(word(QUEST_QL_REST), "#text#", left);
}

int QuestTools::SortIndexOf(const Ref<ListboxData>& listbox, const UserOption::Sort& saved) {
    if (!listbox || listbox->Items.empty()) return 0;
    // A saved index can come from a longer list: 3 is refused when there are three items, and the
    // default is used.
    if (saved.IsValid() && saved.index < CountOf(listbox->Items)) return saved.index;
    // The early return above keeps the upper bound at 0 or more, which std::clamp needs.
    return std::clamp(listbox->defaultIndex, 0, CountOf(listbox->Items) - 1);
}

bool QuestTools::FillSortDropdown(const Handle<Dropdown>& dropdown, const Ref<ListboxData>& listbox, int index) {
    const bool hasChoices = listbox && !listbox->Items.empty();
    dropdown->Owner()->SetActive(hasChoices);
    if (!hasChoices) return false;
    dropdown->ClearOptions();
    dropdown->AddOptions(listbox->Names());
    // Set after the options, since it picks one of them, and without notice, so that filling the
    // list does not pass for the player's choice.
    dropdown->SetValueWithoutNotify(index);
    return true;
}

Handle<Button> QuestTools::BindTap(Component& screen, const char* name, Callback<> action) {
    const auto button = screen.Require<Button>(name);
    button->onClick.Add(&screen, [action] {
        GameManager::PlaySE(MrlSE::se0000);
        action();
    });
    return button;
}

// The list is asked for at each refused tap, so it may be created or replaced after this call.
// Without one, the answer is to move the list down.
void QuestTools::SayAtTop(Component& screen, const Handle<Button>& button, std::function<Handle<ScrollView>()> list) {
    button->onRefusedClick.Add(&screen, [button, list = std::move(list)] {
        const Handle<ScrollView> scroll = list();
        // The extra 1 absorbs rounding in the layout: content of 600.5 in a view of 600 still
        // counts as whole.
        const bool isWhole = scroll && scroll->content &&
                             scroll->content->LocalRect().height <= scroll->Viewport()->LocalRect().height + 1;
        UI::UICommonMessage::SayWhileGrey(button,
                                          isWhole ? Localize("リストはすべて表示されています。")
                                                  : Localize("リストを下へ動かしてから、先頭に戻せます。"),
                                          UISortOrder::ItemDetail);
    });
}

}  // namespace MrlApp::Scenes::Quest
