#pragma once

#include <vector>

#include "platform/render/Bitmap.h"

namespace Pack {

using namespace Platform;

// One texture's worth of pictures.
struct AtlasPage {
    struct Place {
        // Among the sizes that were laid out.
        std::size_t index;
        // The upper left corner.
        IVec2 at;
    };

    // Lays the sizes out in rows. A lone picture has its page to itself, with nothing around it.
    static std::vector<AtlasPage> LayOut(const std::vector<IVec2>& sizes, int maxSide);
    // Pastes the picture and repeats its edges around it, so that filtering picks up no neighbour.
    static void Paste(Bitmap& page, const Bitmap& picture, IVec2 at);

    IVec2 size{0, 0};
    std::vector<Place> places;
};

}  // namespace Pack
