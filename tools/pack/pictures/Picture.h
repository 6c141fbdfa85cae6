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
    Layer _PaintAll(std::span<const Element> parts) const;
    Layer _PaintLayer(const Element& part) const;
    Layer _PaintEmoji(const Element& emoji) const;
    Layer _PaintLettering(const Element& lettering) const;
    Layer _Place(const Layer& stamp, const Element& part) const;

    std::vector<Element> _parts;
    const Gradients* _gradients;
    float _scale;
    std::string _cacheKey;
};

}  // namespace Pack
