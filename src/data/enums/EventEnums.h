/*
 * Numbers the states of an event, of its notices and of a guild's entry.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(EventNotifyStatus, int, None, First, Watched, Started, Watched2, Other = 99);

// Over is 9 and Other is fixed at 99, so a state added after Over moves nothing.
NAMED_ENUM(EventStatus, int, Unknown, Invisible, Open, _Matched_, Started, End, Result, ResultView, ResultReward, Over,
           Other = 99);

NAMED_ENUM(EventGuildStatus, int, None, Entry, DropoutForce, Dropout);

}  // namespace MrlApp::Types
