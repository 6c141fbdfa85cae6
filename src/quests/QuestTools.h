#pragma once

#include <functional>

#include "common/Prelude.h"
#include "data/ListboxData.h"
#include "data/user/UserOption.h"

namespace Platform {
class Button;
class Dropdown;
class ScrollView;
}  // namespace Platform

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Scenes::Quest {

class QuestTools {
public:
    // Days alone, hours and any minutes, minutes, or seconds. Each unit word goes into `fontTag`'s "#text#" when one is
    // given.
    static std::string GetRemainingTime(int remainingTime, const std::optional<std::string>& fontTag = {});
    // A taken quest's time left in the words that its entry shows before it is taken ("2 days to finish"), so that
    // taking it changes the count and not the form. The units break down as above.
    static std::string GetTimeToFinish(int remainingTime, const Ref<Types::TextList>& texts);
    // The saved sort choice while the list still offers it, else the list's default; 0 without choices.
    static int SortIndexOf(const Ref<ListboxData>& listbox, const UserOption::Sort& saved);
    // Offers the choices at that one; the dropdown shows only when there are any. True when it shows.
    static bool FillSortDropdown(const Handle<Dropdown>& dropdown, const Ref<ListboxData>& listbox, int index);
    // A button of the screen that sounds the tap before its action.
    static Handle<Button> BindTap(Component& screen, const char* name, Callback<> action);
    // The grey way back to the list's top says that it waits for the list to move down, where a tap went unanswered;
    // a list that shows whole has nowhere to move, and says so.
    static void SayAtTop(Component& screen, const Handle<Button>& button, std::function<Handle<ScrollView>()> list);
};

}  // namespace MrlApp::Scenes::Quest
