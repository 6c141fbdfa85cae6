#pragma once

#include "common/Prelude.h"
#include "objects/drawing/HitBits.h"
#include "platform/render/Texture.h"

namespace MrlApp::Parts {

// One sprite of a sheet.
struct Pack {
    // Around the sprite's centre, anticlockwise from its lower left corner as drawn.
    std::vector<Vec2> verts;
    std::vector<Vec2> uvs;
    // The `resNo` of an item's resource.
    int id = 0;
    // The sprite's centre, from the item's ground anchor.
    float ofsX = 0, ofsY = 0;
    std::int16_t width = 0, height = 0;
    // It lies in the atlas turned by a quarter.
    bool isRotate = false;
    FIELDS(verts, uvs, id, ofsX, ofsY, width, height, isRotate);
};

// A sheet of still pictures, on the root of its template. The packer writes it.
class PackObjectsComponent : public Component {
public:
    static constexpr auto Order = HitBits::BitOrder::LowFirst;

    std::vector<Pack> packs;
    // The atlas, shared by all the sheet's quads.
    Ref<Texture> material;
    // Of the atlas in drawing units, which is the grid of `hitMaps`. The texture may be finer.
    int texWidth = 0, texHeight = 0;
    HitBits hitMaps;
    FIELDS(packs, material, texWidth, texHeight, hitMaps);

    bool IsSolid(int column, int row) const { return hitMaps.IsSet({texWidth, texHeight}, Order, column, row); }
};

}  // namespace MrlApp::Parts
