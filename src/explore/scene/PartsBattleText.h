#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

// The vocabulary of the battle's floating texts: numbers, status words and the growth pop-ups.
class PartsBattleText {
public:
    // 0 to 6 are the seven slots of a pop-up; 7 is a line that is not shown; 8 to 11 belong to the growth pop-ups.
    struct TextInfoType {
        static constexpr int damage = 0, recover = 1, subDamage = 2, badStatus = 3, pramAtk = 4, pramDef = 5,
                             pramSpd = 6, Max = 7, non = 7, exp = 8, levelUp = 9, skillGet = 10, skillLvUp = 11;
    };
    struct StatusAddType {
        static constexpr int Suc = 0, Miss = 1, Gard = 2, Recover = 3;
    };
    struct PramUp {
        static constexpr int Down = 0, Up = 1;
    };
    struct LvUpType {
        static constexpr int LevelUp = 0, SkillGet = 1, SkillUp = 2;
    };

    // One line of a pop-up.
    struct TextInfo {
        std::string text;
        int textType = 0;
        // A StatusAddType for status lines, a PramUp for parameter lines, else 0.
        int other = 0;
    };
};

}  // namespace MrlApp::Scenes::Explore
