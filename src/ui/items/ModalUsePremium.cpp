/*
 * The handler and the caller share one argument, both flags false. The handler runs first, before
 * the caller has the returned reference.
 */
#include "ui/items/ModalUsePremium.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Farm {

Ref<ModalUsePremiumArgument> ModalUsePremium::Create(UserFarmItemPremium::Type, const SceneArgument::Handler& actionEnd,
                                                     int) {
    NotYet("ModalUsePremium");
    const auto argument = Make<ModalUsePremiumArgument>();
    actionEnd.CallIfSet(argument);
    return argument;
}

}  // namespace MrlApp::Scenes::Farm
