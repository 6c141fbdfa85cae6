/*
 * Shows a companion's rank by switching star objects and their lit images on or off in child
 * order.
 */
#include "ui/thumbnails/OtomoStar.h"

#include "platform/ui/Image.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(OtomoStar);

void OtomoStar::setStar(int baseRank, int curRank) {
    constexpr float MinScale = 0.8f, MaxScale = 1.2f;
    int index = 0;
    for (const Handle<SceneObject>& star : Owner()->Children()) {
        if (!star->name.starts_with("star")) continue;
        // The width is shared among the base rank's stars; a base rank of 0 counts as 1, which
        // avoids a division by zero.
        const float room = Owner()->Size().x / std::max(baseRank, 1);
        star->SetLocalScale(Clamp(room / star->GetComponent<Image>()->PreferredSize().x, MinScale, MaxScale));
        star->SetActive(index < baseRank);
        star->Require("IMG_star_on")->SetActive(index < curRank);
        ++index;
    }
}

}  // namespace MrlApp::Parts
