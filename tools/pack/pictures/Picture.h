#pragma once

#include "pack/Values.h"
#include "pack/pictures/Layer.h"
#include "pack/pictures/Svg.h"

namespace Pack {

// A <picture>. Reading one is cheap; painting it is not. Both throw DataError.
class Picture {
public:
    Picture(Element source, const Gradients& gradients);

    // Everything that the painting depends on.
    const std::string& CacheKey() const { return _cacheKey; }
    Bitmap Paint() const;

    std::string name;
    Location where;
    Vec2 size;
    IVec2 pixels;
    Vec2 pivot;
    Edges border;

private:
    // Where the parts' coordinates fall: the pixel of their origin, and the pixels to their unit.
    struct Space {
        Vec2 origin;
        float scale;
    };

    Space _SpaceOf(const Element& source) const;
    Layer _PaintAll(std::span<const Element> parts, Space space) const;
    Layer _PaintLayer(const Element& part, Space space) const;
    Layer _PaintEmoji(const Element& emoji, Space space) const;
    Layer _PaintLettering(const Element& lettering, Space space) const;
    Layer _Place(const Layer& stamp, const Element& part, Space space) const;

    std::vector<Element> _parts;
    const Gradients* _gradients;
    float _scale;
    Space _space{};
    std::string _cacheKey;
};

}  // namespace Pack
