#include "platform/render/GpuRasteriser.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/render/SoftwareRasteriser.h"

namespace Platform {

namespace {

using Kind = DrawList::Command::Kind;

SDL_BlendMode PremultipliedBlend(BlendMode blend) {
    const SDL_BlendFactor kept =
        blend == BlendMode::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

// Mesa's and other GL that draw without a graphics card, by what the renderer's context calls itself.
bool IsSoftwareGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    constexpr unsigned RendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(RendererName) : nullptr;
    if (!name) return false;
    const std::string_view named(reinterpret_cast<const char*>(name));
    Log::Info(fmt::format("The window's GL renderer is {}", named));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](std::string_view software) { return named.find(software) != named.npos; });
}

// Where the system shows no graphics device at all, its GL can only be a software one: not asked, since starting one
// loads the driver's code and threads, which stay for the whole run.
bool MayHaveGraphicsCard() {
#ifdef __linux__
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

}  // namespace

class GpuRasteriser::Upload : public Object {
public:
    Upload(GpuRasteriser& rasteriser, const Bitmap& pixels)
        : owner(&rasteriser),
          texture(SDL_CreateTexture(rasteriser._renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    pixels.Width(), pixels.Height())) {
        if (!texture) ThrowSdlError("create a texture");
        SDL_UpdateTexture(texture, nullptr, pixels.Row(0), pixels.Width() * sizeof(Pixel));
    }
    // A renderer takes its textures with it.
    ~Upload() override {
        if (owner) SDL_DestroyTexture(texture);
    }

    Handle<GpuRasteriser> owner;
    SDL_Texture* texture;
    // The present that last drew with it.
    int lastUsed = 0;
};

Ref<GpuRasteriser> GpuRasteriser::TryCreate(SDL_Window& window, bool takesSoftwareGl) {
    if (!takesSoftwareGl && !MayHaveGraphicsCard()) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend(BlendMode::Alpha)) != 0)
        return nullptr;
    if (!takesSoftwareGl && IsSoftwareGl(*renderer)) return nullptr;
    return Make<GpuRasteriser>(std::move(renderer));
}

GpuRasteriser::GpuRasteriser(SdlPtr<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {}

void GpuRasteriser::Present(const DrawList& list, std::span<const ShownFrame::Redraw> redraws) {
    // Into a texture of its own, which keeps the picture for the next frame; a blur also reads it back, which the
    // window itself does not allow.
    SDL_Texture* frame = _Sized(_frame, list.TargetSize());
    SDL_SetRenderTarget(_renderer.get(), frame);
    const auto& commands = list.Commands();
    for (const auto& [area, firstCommand] : redraws) {
        for (const DrawList::Command& command : std::span(commands).subspan(firstCommand)) {
            switch (command.kind) {
                case Kind::Triangles: _FillTriangles(list, command, area); break;
                case Kind::Clear: _Clear(command.clearColor, area); break;
                case Kind::Blur: _Blur(command.blurShrink); break;
            }
        }
    }
    _Copy(frame, nullptr);
    SDL_RenderPresent(_renderer.get());
    if (++_presents % UnusedPresents == 0) _DropUnused();
}

SDL_Texture* GpuRasteriser::_Uploaded(Texture& texture, int level) {
    // Asked first, so that pixels let go of are not made again. Pixels made again since, as for a screenshot, go again.
    if (auto* upload = static_cast<Upload*>(texture.UploadOf(level)); upload && upload->owner == this) {
        upload->lastUsed = _presents;
        texture.SetUpload(level, Ref<Object>(upload));
        return upload->texture;
    }
    auto upload = Make<Upload>(*this, texture.GetLevel(level).pixels);
    SDL_SetTextureScaleMode(upload->texture, texture.isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    upload->lastUsed = _presents;
    _uploads.push_back({&texture, level, upload});
    SDL_Texture* uploaded = upload->texture;
    texture.SetUpload(level, std::move(upload));
    return uploaded;
}

// A texture that a cache keeps, but that has not been drawn for a while, leaves the card: what the screens of a long
// play have shown would otherwise all stay there.
void GpuRasteriser::_DropUnused() {
    std::erase_if(_uploads, [this](const Kept& kept) {
        if (!kept.upload || !kept.texture) return true;
        if (_presents - kept.upload->lastUsed < UnusedPresents) return false;
        if (kept.texture->UploadOf(kept.level) == kept.upload.Get()) kept.texture->SetUpload(kept.level, nullptr);
        return true;
    });
}

SDL_Texture* GpuRasteriser::_Sized(Target& target, IVec2 size) {
    if (!target.texture || target.size != size) {
        target.texture.reset(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!target.texture) ThrowSdlError("create a render target");
        target.size = size;
        SDL_SetTextureScaleMode(target.texture.get(), SDL_ScaleModeLinear);
    }
    return target.texture.get();
}

void GpuRasteriser::_Clear(Pixel color, const DrawList::Clip& area) {
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    if (area == DrawList::Clip{0, 0, _frame.size.x, _frame.size.y}) {
        SDL_RenderClear(_renderer.get());
        return;
    }
    // Clearing ignores the clip.
    const SDL_Rect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer.get(), &rect);
}

void GpuRasteriser::_FillTriangles(const DrawList& list, const DrawList::Command& command, const DrawList::Clip& area) {
    const DrawList::Clip& clip = command.clip;
    const int left = std::max(clip.left, area.left), top = std::max(clip.top, area.top);
    const SDL_Rect clipRect{left, top, std::min(clip.right, area.right) - left,
                            std::min(clip.bottom, area.bottom) - top};
    if (command.indexCount == 0 || SDL_RectEmpty(&clipRect)) return;
    SDL_RenderSetClipRect(_renderer.get(), &clipRect);

    SDL_Texture* texture = command.texture ? _Uploaded(*command.texture, command.textureLevel) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, PremultipliedBlend(command.blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend(command.blend));
    }
    constexpr int Stride = sizeof(DrawList::Vertex);
    const DrawList::Vertex& first = list.Vertices()[command.firstVertex];
    SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                          command.vertexCount, &list.Indices()[command.firstIndex], command.indexCount, sizeof(int));
}

void GpuRasteriser::_Blur(int shrink) {
    const IVec2 size = glm::max(_frame.size / shrink, 1);
    _Sized(_halfBlurred, size);
    // One step down by more than half would skip pixels.
    const Target* larger = &_frame;
    for (Target& halved : _halvings) {
        if (larger->size.x <= 2 * size.x) break;
        _Copy(larger->texture.get(), _Sized(halved, (larger->size + 1) / 2));
        larger = &halved;
    }
    _Copy(larger->texture.get(), _Sized(_small, size));
    _BlurPass(_small, _halfBlurred, {1, 0});
    _BlurPass(_halfBlurred, _small, {0, 1});
    _Copy(_small.texture.get(), _frame.texture.get());
}

// Lays shifted copies over each other, each with its share of the weight so far. The edges, which
// some copies miss, keep their brightness that way.
void GpuRasteriser::_BlurPass(const Target& from, const Target& to, IVec2 direction) {
    constexpr int Center = CountOf(BlurKernel) / 2;
    SDL_Texture* source = from.texture.get();
    _Copy(source, to.texture.get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    int total = BlurKernel[Center];
    for (int tap = 0; tap < CountOf(BlurKernel); ++tap) {
        if (tap == Center) continue;
        total += BlurKernel[tap];
        SDL_SetTextureAlphaMod(source, 255 * BlurKernel[tap] / total);
        const SDL_Rect shifted{direction.x * (tap - Center), direction.y * (tap - Center), to.size.x, to.size.y};
        SDL_RenderCopy(_renderer.get(), source, nullptr, &shifted);
    }
    SDL_SetTextureAlphaMod(source, 255);
}

// Leaves `to` as the target; null is the window.
void GpuRasteriser::_Copy(SDL_Texture* from, SDL_Texture* to) {
    SDL_SetRenderTarget(_renderer.get(), to);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer.get(), from, nullptr, nullptr);
}

}  // namespace Platform
