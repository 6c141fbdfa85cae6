/*
 * Turns the result code of a failed farm action into a text label, or into the gauge that the
 * player can refill. The functions are plain switches without state, one for each kind of
 * operation, because the same code may need other words in another place. They return labels only,
 * so the caller looks up the text.
 */
#include "farm/operations/FailureTexts.h"

#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

using enum MirrelActionResultCode;

// Call it for failures only, as no case stands for success. A code without a case of its own, a
// newly added one included, gets the general text.
int FailureTexts::OfOperation(MirrelActionResultCode code) {
    switch (code) {
        case NgTimeLimit: return TextLabel::FARM_ERROR_TIME_LIMIT;
        case NgApOver:
        case NgApMax: return TextLabel::FARM_ERROR_AP_MAX;
        case NgEpOver:
        case NgEpMax: return TextLabel::FARM_ERROR_EP_OVER;
        case NgBpOver:
        case NgBpMax: return TextLabel::FARM_ERROR_BP_OVER;
        case NgApShortage: return TextLabel::FARM_ERROR_AP_SHORTAGE;
        case NgEpShortage: return TextLabel::FARM_ERROR_EP_SHORTAGE;
        case NgBpShortage: return TextLabel::FARM_ERROR_BP_SHORTAGE;
        case NgHelpApShortage: return TextLabel::FARM_ERROR_HELPAP_SHORTAGE;
        case NgHelpApAllShortage: return TextLabel::FARM_ERROR_HELPER_FARM_LIMIT;
        case NgDenyShortage: return TextLabel::FARM_ERROR_DENY_SHORTAGE;
        case NgFarmEmptyNotFound:
        case NgNoPlaceAll: return TextLabel::FARM_ERROR_OPE_SPACE_NOT_FOUND;
        case NgNoPlace: return TextLabel::FARM_ERROR_OPE_SPACE_NOT_FOUND_LAND;
        case NgNoPlaceWater: return TextLabel::FARM_ERROR_OPE_SPACE_NOT_FOUND_WATER;
        default: return TextLabel::FARM_ERROR_CANNOT_BE_EXEC;
    }
}

// An AP shortage has a label in OfOperation but none here, so the caller falls back on the
// action's message.
std::optional<int> FailureTexts::OfAttach(MirrelActionResultCode code) {
    switch (code) {
        case NgTimeLimit: return TextLabel::FARM_ERROR_TIME_LIMIT;
        case NgFarmEmptyNotFound:
        case NgNoPlaceAll: return TextLabel::FARM_ERROR_COMP_SPACE_NOT_FOUND;
        case NgNoPlace: return TextLabel::FARM_ERROR_COMP_SPACE_NOT_FOUND_LAND;
        case NgNoPlaceWater: return TextLabel::FARM_ERROR_COMP_SPACE_NOT_FOUND_WATER;
        default: return std::nullopt;
    }
}

// The exterior's time limit has its own code; a plain NgTimeLimit would end in the general error.
int FailureTexts::OfExteriorStore(MirrelActionResultCode code) {
    switch (code) {
        case NgExteriorTimeLimit: return TextLabel::FARM_PIYO_TIME_LIMIT;
        case NgExteriorFull: return TextLabel::FARM_PIYO_FULL;
        default: return TextLabel::FARM_PIYO_ERROR;
    }
}

int FailureTexts::OfOtomoStore(MirrelActionResultCode code) {
    switch (code) {
        case NgOtomoStoreFull: return TextLabel::FARM_OTOMO_FULL;
        case NgOtomoStoreTimeLimit: return TextLabel::FARM_OTOMO_TIME_LIMIT;
        case NgOtomoStoreNgStatus: return TextLabel::FARM_OTOMO_NG_STATUS;
        default: return TextLabel::FARM_OTOMO_ERROR;
    }
}

// Only the three shortages that recovery covers give a gauge: NgEpShortage yields EP, while
// NgEpMax and the help AP shortages yield nothing.
std::optional<UserFarmItemRecovery::Type> FailureTexts::ShortGauge(MirrelActionResultCode code) {
    switch (code) {
        case NgApShortage: return UserFarmItemRecovery::Type::AP;
        case NgEpShortage: return UserFarmItemRecovery::Type::EP;
        case NgBpShortage: return UserFarmItemRecovery::Type::BP;
        default: return std::nullopt;
    }
}

}  // namespace MrlApp::Scenes::Farm
