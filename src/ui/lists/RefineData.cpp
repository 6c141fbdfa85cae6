/*
 * Keeps two groups of a screen's filter, the saved optionFilterOrg and its copy optionFilter:
 * SetupData or SetData has to run first to fill both, edits change the copy, and SetModify carries
 * them back.
 */
#include "ui/lists/RefineData.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"

namespace MrlApp::Parts::UI {

void RefineData::SetupData(RefineDispType dispType) {
    UserOption& option = *GameManager::UserData->Option;
    optionFilterOrg = option.GetFilter(static_cast<UserOption::FilterType>(dispType));
    if (!optionFilterOrg->IsValid()) {
        // Added in the order of TypePeriod, TypeCategory and TypeRoot, as those numbers are the
        // places that _Write and the getters use.
        for (const int flag : {PeriodAll, CategoryAll, RootAll}) optionFilterOrg->AddFilter(flag);
        option.SetModify();
    }
    optionFilter = DeepCopy(optionFilterOrg);
}

void RefineData::SetData(RefineDispType dispType, int defPeriod, int defCategory, int defRootIndex) {
    SetupData(dispType);
    for (const auto& group : {optionFilterOrg, optionFilter}) _Write(*group, defPeriod, defCategory, defRootIndex);
}

void RefineData::SetModify() {
    _Write(*optionFilterOrg, _Period(), _Category(), GetRoot());
    GameManager::UserData->Option->SetModify();
}

void RefineData::_Write(UserOption::FilterGroup& group, int period, int category, int root) {
    group.SetFilterFlag(TypePeriod, period);
    group.SetFilterFlag(TypeCategory, category);
    group.SetFilterFlag(TypeRoot, root);
}

RestrictPeriod RefineData::GetRestrictPeriod() const {
    const bool isNormal = _IsPeriodFlag(PeriodNormal);
    // Equal bits, both off as in PeriodAll or both on as in PeriodAllF, narrow nothing.
    if (isNormal == _IsPeriodFlag(PeriodLimited)) return RestrictPeriod::All;
    return isNormal ? RestrictPeriod::Normal : RestrictPeriod::Limit;
}

}  // namespace MrlApp::Parts::UI
