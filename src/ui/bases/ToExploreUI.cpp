/*
 * Passes the text that ScreenOperations finds through Utility::ReplaceText2, so screens share one
 * wording.
 */
#include "ui/bases/ToExploreUI.h"

#include "data/rules/Utility.h"

namespace MrlApp::Scenes::Explore {

std::string ToExploreUI::GetGameText(int textKeyNo, int no) const {
    return Utility::ReplaceText2(ScreenOperations::GetGameText(textKeyNo, no));
}

}  // namespace MrlApp::Scenes::Explore
