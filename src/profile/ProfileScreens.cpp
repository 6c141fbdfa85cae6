/*
 * Fills three registry keys with functions that open the profile and board dialogs. The two
 * profile entries boil the closing argument down to a bool, and the board entry drops its argument
 * altogether.
 */
#include "core/Screens.h"
#include "profile/ModalBoard.h"
#include "profile/ModalProfile.h"
#include "profile/ModalProfileOther.h"

namespace MrlApp {

void RegisterProfileScreens() {
    using namespace Parts::UI;
    Registry::Fill(Keys::OpenProfile, [](Callback<void(bool)> actionEnd, int sortOrder) {
        ModalProfile::Create(
            [actionEnd](Ref<SceneArgument> arg) {
                const auto profile = arg.As<ModalProfileArgment>();
                // True just for a close with the SubFarm result. A missing argument, or one of
                // another type, gives false instead of being read.
                actionEnd(profile && profile->Result == ModalProfile::ResultType::SubFarm);
            },
            sortOrder);
    });
    Registry::Fill(Keys::OpenProfileOther, [](Callback<void(bool)> actionEnd, int sortOrder) {
        ModalProfileOther::Create(
            [actionEnd](Ref<SceneArgument> arg) {
                const auto profile = arg.As<ModalProfileOtherArgment>();
                actionEnd(profile && profile->Result == ModalProfileOther::ResultType::SubFarm);
            },
            sortOrder);
    });
    Registry::Fill(Keys::OpenBoard, [](Callback<> actionEnd, int sortOrder, std::string memberId) {
        ModalBoard::Create([actionEnd](const auto&) { actionEnd(); }, sortOrder, memberId);
    });
}

}  // namespace MrlApp
