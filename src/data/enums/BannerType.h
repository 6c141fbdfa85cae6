/*
 * Numbers the kinds of banner, with 0 kept for Unknown.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(BannerType, std::uint8_t, Unknown, Farm, Event, Shop, Jewel);

}  // namespace MrlApp::Types
