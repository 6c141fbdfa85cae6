/*
 * Derives calendar values from the stored day number through MirrelYear, afresh on each call.
 */
#include "data/user/OwnerProfile.h"

#include "data/rules/MirrelYear.h"

namespace MrlApp::Types {

int OwnerProfile::Day() const { return MirrelYear::GetDay(day); }
Season OwnerProfile::season() const { return MirrelYear::GetSeason(day); }
int OwnerProfile::Year() const { return MirrelYear::GetYear(day); }

}  // namespace MrlApp::Types
