#pragma once

#include "common/Prelude.h"
#include "objects/HObjectIcon.h"
#include "objects/HObjectItem.h"

namespace MrlApp::Parts {

// The test scene's root: it starts the global scene and shows the drawn objects that its fields list.
// When all are there, it adds a child "Loaded".
class ObjectGallery : public Component {
public:
    struct Item {
        int resNo = 0;
        std::int16_t packNo = -1;
        ShadowType shadow = ShadowType::None;
        Vec2 at;
        std::vector<StateIcon> icons;
        std::int16_t aura = 0;
        bool hasGauge = false;
        FIELDS(resNo, packNo, shadow, at, icons, aura, hasGauge);
    };

    struct Effect {
        std::string name;
        Vec2 at;
        FIELDS(name, at);
    };

    struct Avatar {
        Vec2 at;
        std::string motion;
        // A costume id and a colour number in turn; empty for the default outfit.
        std::vector<int> outfit;
        FIELDS(at, motion, outfit);
    };

    std::vector<Item> items;
    std::vector<Effect> effects;
    std::vector<Avatar> avatars;
    FIELDS(items, effects, avatars);

private:
    void OnBegin() override;
    Routine _Start();
    Routine _ShowItem(Item item);
    Routine _ShowEffect(Effect effect);
    Routine _ShowAvatar(Avatar avatar);
};

}  // namespace MrlApp::Parts
