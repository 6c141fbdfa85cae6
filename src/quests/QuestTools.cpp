#include "quests/QuestTools.h"
#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "texts/Common.h"

namespace MrlApp::Scenes::Quest {

std::string QuestTools::GetRemainingTime(int remainingTime, const std::optional<std::string>& fontTag) {
    const auto unit = [&](int textId) {
        const std::string word = Utility::GetCommonText(textId);
        return fontTag ? Strings::Replace(*fontTag, "#text#", word) : word;
    };
    const int t = std::max(remainingTime, 0);
    if (t >= 86400) return std::to_string(t / 86400) + unit(TextLabel::COMMON_DAY);
    if (t >= 3600) {
        std::string text = std::to_string(t / 3600) + unit(TextLabel::COMMON_HOUR);
        if (const int minutes = t / 60 % 60; minutes != 0)
            text += std::to_string(minutes) + unit(TextLabel::COMMON_MIN);
        return text;
    }
    if (t >= 60) return std::to_string(t / 60) + unit(TextLabel::COMMON_MIN);
    return std::to_string(t) + unit(TextLabel::COMMON_SEC);
}

int QuestTools::SortIndexOf(const Ref<ListboxData>& listbox, const UserOption::Sort& saved) {
    if (!listbox || listbox->Items.empty()) return 0;
    if (saved.IsValid() && saved.index < CountOf(listbox->Items)) return saved.index;
    return std::clamp(listbox->defaultIndex, 0, CountOf(listbox->Items) - 1);
}

bool QuestTools::FillSortDropdown(const Handle<Dropdown>& dropdown, const Ref<ListboxData>& listbox, int index) {
    const bool hasChoices = listbox && !listbox->Items.empty();
    dropdown->Owner()->SetActive(hasChoices);
    if (!hasChoices) return false;
    dropdown->ClearOptions();
    dropdown->AddOptions(listbox->Names());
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

}  // namespace MrlApp::Scenes::Quest
