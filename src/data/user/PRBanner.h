/*
 * A plain record of one banner with no logic of its own; every member is listed in FIELDS and is
 * zero or empty until filled.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/BannerType.h"

namespace MrlApp::Types {

struct PRBanner : Object {
    int id = 0;
    BannerType type{};
    int sTime = 0;
    int eTime = 0;
    int platform = 0;
    int platformId = 0;
    int order = 0;
    int time = 0;
    int linkId = 0;
    std::string linkUrl;
    std::string imageUrl;
    std::string description;
    FIELDS(id, type, sTime, eTime, platform, platformId, order, time, linkId, linkUrl, imageUrl, description);
};

}  // namespace MrlApp::Types
