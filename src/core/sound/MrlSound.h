#pragma once

#include "platform/base/Enum.h"

namespace MrlApp::Scenes::Global {

// Later tracks have only numbers: 17 is "bgm1001", and so on.
NAMED_ENUM(MrlBGM, int, bgm_non, bgm0000, bgm0001, bgm0002, bgm0003, bgm0004, bgm0100, bgm0110, bgm0111, bgm0112,
           bgm_m02, bgm_m03, bgm_m04, bgm_m05, bgm_m06, bgm_m08, bgm1000);

// Later effects have only numbers: 112 is "se1001", and so on.
NAMED_ENUM(MrlSE, int, se_non, se0000, se0001, se0002, se0003, se0004, se0005, se0006, se0007, se0008, se0009, se0010,
           se0011a, se0011b, se0012a, se0012b, se0013, se0014, se0015, se0016, se0101, se0102, se_ani0100, se_ani0101,
           se_ani0102, se_ani0103, se_ani0104, se_ani0105, se_ani0106, se_ani0107, se_ani0107_short, se_ani0108,
           se_ani0109, se_ani0110, se_ani0111, se_ani0112, se_ani0113, se_ani0114, se_ani0115, se_ani0116, se_ani0117,
           se_ani0118, se_ani0119, se_ani0120, se_ani0121, se_ani0122, se_ani0123, se_ani0124, se_ani0125, se_ani0126,
           se_ani0127, se_ani0128, se_ani0129, se_ani0130, se_ani0131, se_ani0132, se_ani0133, se_ani0134, se_ani0135,
           se_ani0136, se_ani0137, se_ani0138, se_ani0138_b, se_ani0139, se_ani0140, se_ani0141, se_ani0142, se_ani0143,
           se_ani0144, se_ani0145, se_03_01, se_06_01, se_07_01, se_09_01, se_12_01, se_12_short, se0200, se0201,
           se0202, se0300, se0301, se0302, se0303, se0304, se0305, se0306, se0307, se0308, se0309, se0310, se0400,
           se0401, se0402, se0403, se0404, se0405, se0406, se0500, se0501, se0502, se0503, se0504, se0505, se0506,
           se0507, se0508, se0509, se0510, se0511, se0512, se0513, se1000);

}  // namespace MrlApp::Scenes::Global
