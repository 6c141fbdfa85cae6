#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sdl.h"

namespace Platform {

// Draws lists into a window with the graphics card. Private to this folder.
class GpuRasteriser : public Object {
public:
    // Null when the window has no accelerated renderer that can do it.
    static Ref<GpuRasteriser> TryCreate(SDL_Window& window);
    explicit GpuRasteriser(SdlPtr<SDL_Renderer> renderer);

    void Present(const DrawList& list);

private:
    class Upload;

    // A texture to draw into, made again when another size is wanted.
    struct Target {
        SdlPtr<SDL_Texture> texture;
        IVec2 size{0, 0};
    };

    SDL_Texture* _Uploaded(Texture& texture, int level);
    SDL_Texture* _Sized(Target& target, IVec2 size);
    void _Clear(Pixel color);
    void _FillTriangles(const DrawList& list, const DrawList::Command& command);
    void _Blur(int shrink);
    void _BlurPass(const Target& from, const Target& to, IVec2 direction);
    void _Copy(SDL_Texture* from, SDL_Texture* to);

    SdlPtr<SDL_Renderer> _renderer;
    Target _frame;
    std::array<Target, 3> _halvings;
    Target _small;
    Target _halfBlurred;
};

}  // namespace Platform
