/*
 * Builds two lines, a title over a sentence chosen by whether three treasures are found, and fills
 * that sentence's "#...#" marks.
 */
#include "explore/ocean/IslandReward.h"

#include "data/rules/Utility.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

std::string IslandRewardText(const Master::Island& island, int found, const std::function<std::string(int)>& text) {
    const auto& prize = *island.RewardItem;
    const auto reward = Utility::GetUtilityItemData(prize.type, prize.value, prize.quantity, true);
    const bool isEarned = found >= 3;
    std::string words =
        text(isEarned ? TextLabel::ISTEXT_TREASURE_REWARD_EARNED : TextLabel::ISTEXT_TREASURE_REWARD_WAITING);
    words = Strings::Replace(words, "#island#", island.name);
    // A prize that the lookup does not know leaves the name empty.
    words = Strings::Replace(words, "#name#", reward ? reward->Name : std::string());
    // Keeps the shown count within 0 to 3.
    words = Strings::Replace(words, "#num#", std::to_string(std::clamp(found, 0, 3)));
    return text(TextLabel::ISTEXT_TREASURE_REWARD_TITLE) + "\n" + words;
}

}  // namespace MrlApp::Parts::UI
