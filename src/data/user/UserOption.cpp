/*
 * Reads and changes the filter switches and list orders kept in the user options. Sorts and filter
 * groups are looked up by type and created when absent, and a group passes each call on to the
 * filter at the given position. Here only IsHideTodayTime marks the options as modified, so
 * callers that change anything else must call SetModify themselves.
 */
#include "data/user/UserOption.h"

#include "common/UnixTime.h"
#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types {

namespace {

// The index wraps at 32: 33 selects bit 1, which is the value 2.
int BitOf(int index) { return 1 << (index & 31); }

}  // namespace

bool UserOption::Filter::IsOn(int index) const { return (flag & BitOf(index)) != 0; }

void UserOption::Filter::SetOn(int index, bool isOn) { flag = isOn ? flag | BitOf(index) : flag & ~BitOf(index); }

UserOption::FilterGroup::FilterGroup(const FilterGroup& org)
    : Object(), type(org.type), filters(MakeEach<Filter>(org.filters)) {}

Ref<UserOption::Filter> UserOption::FilterGroup::GetFilter(int position) const {
    return position >= 0 && position < CountOf(filters) ? filters[position] : nullptr;
}

int UserOption::FilterGroup::GetFilterFlag(int position) const {
    const auto filter = GetFilter(position);
    // Flag() masks the top bit, so a stored -1 reads as 2147483647, while IsOn tests the raw flag.
    return filter ? filter->Flag() : 0;
}

void UserOption::FilterGroup::SetFilterFlag(int position, int flag) {
    if (const auto filter = GetFilter(position)) filter->flag = flag;
}

bool UserOption::FilterGroup::IsOn(int position, int idx) const {
    const auto filter = GetFilter(position);
    return filter && filter->IsOn(idx);
}

void UserOption::FilterGroup::SetOn(int position, int idx, bool isOn) {
    if (const auto filter = GetFilter(position)) filter->SetOn(idx, isOn);
}

Ref<UserOption::Sort> UserOption::GetSort(SortType sortType) {
    const auto known = FirstWhere(uiSorts, [&](const Sort& sort) { return sort.type == ToInt(sortType); });
    // Index -1 keeps IsValid false until an order is chosen.
    return known ? known : uiSorts.emplace_back(Make<Sort>(sortType, -1));
}

Ref<UserOption::FilterGroup> UserOption::GetFilter(FilterType filterType) {
    const auto known = FirstWhere(uiFilters, [&](const FilterGroup& group) { return group.type == ToInt(filterType); });
    return known ? known : uiFilters.emplace_back(Make<FilterGroup>(filterType));
}

bool UserOption::IsHideTodayTime() {
    // Read before the write below, because the answer depends on the previous time and not on that
    // of this call.
    const int shownAt = infoHideTodayTime;
    // Returns before the write, so the off state survives being asked.
    if (shownAt < 0) return false;
    infoHideTodayTime = Utility::NowUT();
    SetModify();
    if (shownAt == 0) return false;

    DateTime midnight = UnixTime::FromUnixTime(shownAt).Midnight();
    if (shownAt > UnixTime::FromDateTime(midnight)) ++midnight.day;
    return Utility::NowUT() < UnixTime::FromDateTime(midnight);
}

}  // namespace MrlApp::Types
