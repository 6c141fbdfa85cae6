#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The numbers of a farm item's call functions. An entry's text is a name and its options, joined by commas.
struct CallFunctionType {
    // A handler of the farm controller, by name.
    static constexpr std::uint8_t FI_FUNC_ID_OTHER = 0;
    // The avatar walks onto the tapped cell.
    static constexpr std::uint8_t FI_FUNC_ID_PIER = 1;
    // The number of a track.
    static constexpr std::uint8_t FI_FUNC_ID_PLAY_BGM = 2;
    // Any number of "hour_animation_passes"; hour -1 serves every hour.
    static constexpr std::uint8_t FI_FUNC_ID_EVERY_ONE_HOUR_PLAY = 3;
    // The version of a clockwork show.
    static constexpr std::uint8_t FI_FUNC_ID_KARAKURI_PLAY = 4;
    // A play mode and the animation before an operation.
    static constexpr std::uint8_t FI_FUNC_ID_MODIFY_BEFORE_PLAY = 5;
    // The animation after an operation.
    static constexpr std::uint8_t FI_FUNC_ID_MODIFY_AFTER_PLAY = 6;
    // The index of a counter, and the prefix of the idle animation that its value completes.
    static constexpr std::uint8_t FI_FUNC_ID_ATTR_CLICK_FRAME = 7;
    // These three also take attachments on the sub farm.
    static constexpr std::uint8_t FI_FUNC_ID_MY_HOME = 8;
    static constexpr std::uint8_t FI_FUNC_ID_EXTERIOR = 9;
    static constexpr std::uint8_t FI_FUNC_ID_SUB_FARM_ATTACH = 10;
    // An animation, its passes, an unused flag, and "1" if the avatar walks up first.
    static constexpr std::uint8_t FI_FUNC_ID_PLAY_FRAME = 11;
    // The avatar walks up before the item is used.
    static constexpr std::uint8_t FI_FUNC_ID_APPROACH_TO_USE = 12;

    // The clockwork version whose show depends on the hour.
    static constexpr int FI_FUNC_3_VER_2015 = 2015;
    // The play mode in which an operation does not wait for its animation.
    static constexpr int FI_FUNC_4_GARAPON = 1;
};

}  // namespace MrlApp::Types
