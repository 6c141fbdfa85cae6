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
        std::string motion = "standby2";
        bool flip = false;
        float scale = 1;
        FIELDS(resNo, packNo, shadow, at, icons, aura, hasGauge, motion, flip, scale);
    };

    struct Effect {
        std::string name;
        Vec2 at;
        // Empty for the effect's own animation.
        std::string animation;
        // Frames at 30 a second that a loop starts again from; 0 loops from the start.
        int loopFrame = 0;
        FIELDS(name, at, animation, loopFrame);
    };

    // A sprite of a bundle, or of a sheet in it; and a copy of a bundle's template.
    struct Picture {
        std::string bundle;
        std::string sheet;
        std::string sprite;
        Vec2 at;
        float scale = 1;
        int order = 0;
        FIELDS(bundle, sheet, sprite, at, scale, order);
    };
    struct Copy {
        std::string bundle;
        std::string name;
        Vec2 at;
        FIELDS(bundle, name, at);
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
    std::vector<Picture> pictures;
    std::vector<Copy> instances;
    FIELDS(items, effects, avatars, pictures, instances);

private:
    void OnBegin() override;
    Routine _Start();
    Routine _ShowItem(Item item);
    Routine _ShowEffect(Effect effect);
    Routine _ShowAvatar(Avatar avatar);
    Routine _ShowPicture(Picture picture);
    Routine _ShowCopy(Copy copy);
};

}  // namespace MrlApp::Parts
