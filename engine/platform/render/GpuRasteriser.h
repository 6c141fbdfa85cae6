#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Sdl.h"
#include "platform/render/ShownFrame.h"

namespace Platform {

// Draws lists into a window with the graphics card. Private to this folder.
class GpuRasteriser : public Object {
public:
    // Null when the window has no accelerated renderer that can do it, or, unless `takesSoftwareGl`, when its GL
    // draws on the processor: there our own rasteriser costs less, as it draws only what changed.
    static Ref<GpuRasteriser> TryCreate(SDL_Window& window, bool takesSoftwareGl = false);
    explicit GpuRasteriser(SdlPtr<SDL_Renderer> renderer);

    // Draws the list again within each area from its first command, over the last picture, and shows the whole.
    // An area that is all of the target draws everything; only such an area may hold a blur.
    void Present(const DrawList& list, std::span<const ShownFrame::Redraw> redraws);

private:
    class Upload;

    // A texture to draw into, made again when another size is wanted.
    struct Target {
        SdlPtr<SDL_Texture> texture;
        IVec2 size{0, 0};
    };

    // So many presents after a texture was last drawn, its upload goes.
    static constexpr int UnusedPresents = 1200;

    struct Kept {
        Handle<Texture> texture;
        int level;
        Handle<Upload> upload;
    };

    SDL_Texture* _Uploaded(Texture& texture, int level);
    void _DropUnused();
    SDL_Texture* _Sized(Target& target, IVec2 size);
    void _Clear(Pixel color, const DrawList::Clip& area);
    void _FillTriangles(const DrawList& list, const DrawList::Command& command, const DrawList::Clip& area);
    void _Blur(int shrink);
    void _BlurPass(const Target& from, const Target& to, IVec2 direction);
    void _Copy(SDL_Texture* from, SDL_Texture* to);

    SdlPtr<SDL_Renderer> _renderer;
    // What the window shows, kept so that a frame may draw only what changed.
    Target _frame;
    std::array<Target, 3> _halvings;
    Target _small;
    Target _halfBlurred;
    std::vector<Kept> _uploads;
    int _presents = 0;
};

}  // namespace Platform
