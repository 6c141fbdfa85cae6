#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// The outcome of an action, as the client sees it.
NAMED_ENUM(MirrelActionResultCode, int, Unexecuted, Ok, NgResultCodeUnknown, NgUnknownError, NgAppUpdate, NgDataUpdate,
           NgServerError, NgInputError, NgServerResponseMismatch, NgShortage, NgNotFound, NgNotUsed, NgOver,
           NgTimeLimit, NgNotMached, NgParameterError, NgRequestError, NgQuestError, NgClickLimit,
           NgAccountUsernameUsed = 28, NgAccountUsernamePassword, NgUnnecessary, NgHelp, NgApOver, NgEpOver, NgBpOver,
           NgFoodOver, NgApMax, NgEpMax, NgBpMax, NgFoodMax, NgApShortage, NgEpShortage, NgBpShortage, NgFoodShortage,
           NgHelpApShortage, NgHelpApAllShortage, NgDenyShortage, NgJewelShortage, NgFuncitemUnusable,
           NgFuncitemUnusableOk, NgItemNotFound, NgItemShortage, NgMasterNotFound, NgItemIsNotOtomo, NgOtomoNotFound,
           NgStopActionFarm, NgFarmEmptyNotFound, NgWarehouseFull, NgNoPlace, NgNoPlaceWater, NgNoPlaceAll,
           NgGachaTicketOver, NgExteriorFull, NgExteriorTimeLimit, NgExteriorStore, NgExteriorSell, NgOtomoStoreFull,
           NgOtomoStoreTimeLimit, NgOtomoStoreNgStatus, NgMarketLock, NgMarketNotExist, NgMarketQuantityInvalid,
           NgMarketLimitOver, NgPresentNo, NgPresentError, NgAdRecoverCountOver = 79, NgTextEmpty, NgTextLong,
           NgTextNotPrint, NgTextNgLong, NgTextNgWord, NgTextUseSystem, NgExpression, NgNoData, NgNoDataAttach,
           NgRaidDeck, NgRaidSubjugated, NgDataError, NgCodeValidation, NgCodeError, NgCodeErrorDataRemain,
           NgNotFoundUserKey);

}  // namespace MrlApp::Parts
