#include "platform/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/OwnerThread.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawingThread.h"
#include "platform/render/Resample.h"
#include "platform/render/SoftwareRasteriser.h"

namespace Platform {

namespace {

// Every texture, for the sweep of unused pixels. Made on first use and never destroyed, as textures that other files
// keep may come before it and go after it.
std::vector<Texture*>& Live() {
    static auto* const live = new std::vector<Texture*>;
    return *live;
}
std::uint64_t presents = 0;
// Often enough that little is held past its time, seldom enough that going through every texture costs nothing.
constexpr int SweepEvery = 120;
// The present in which a scaled picture was last made: one a present, so that a screen of new pictures does not
// stall a frame with all of them. This and the bytes below are shared with a window's drawing thread, which makes
// copies while the game's thread may make or drop those of textures that it does not draw.
std::atomic<std::uint64_t> lastScaled = ~std::uint64_t{0};
// A copy goes soon after the screen that drew it, so that going from screen to screen does not pile copies on top of
// the pictures themselves.
constexpr std::uint64_t ScaledUnusedPresents = 2 * SweepEvery;
std::atomic<std::int64_t> scaledBytes = 0;
// How many lists have been readied for a drawing thread.
std::uint64_t readied = 0;

std::int64_t BytesOf(const Texture::Scaled* scaled) {
    return scaled ? static_cast<std::int64_t>(scaled->pixels.Pixels().size_bytes()) : 0;
}

}  // namespace

Texture::Texture(int width, int height)
    : _size(Clamp(width, 1, Bitmap::MaxSide), Clamp(height, 1, Bitmap::MaxSide)), _liveIndex(Live().size()) {
    _lastDrawn.fill(presents);
    Live().push_back(this);
}

Texture::Texture(Bitmap picture) : Texture(picture.Width(), picture.Height()) {
    Premultiply(picture);
    _levels.front().pixels = std::move(picture);
}

Texture::Texture(IVec2 size, Callback<Bitmap()> load) : Texture(size.x, size.y) { _load = std::move(load); }

Ref<Texture> Texture::FromEncoded(std::string bytes) {
    const IVec2 size = Bitmap::MeasureEncoded(bytes);
    constexpr std::int64_t MostPixels = std::int64_t{MaxPackedSide} * MaxPackedSide;
    if (std::max(size.x, size.y) > MaxPackedSide)
        throw DataError(fmt::format("a packed picture cannot be {} x {} pixels", size.x, size.y));
    return Make<Texture>(size, [bytes = std::move(bytes)] { return Bitmap::Decode(bytes, MostPixels); });
}

Texture::~Texture() {
    _SetScaled(nullptr);
    std::vector<Texture*>& live = Live();
    live.back()->_liveIndex = _liveIndex;
    live[_liveIndex] = live.back();
    live.pop_back();
}

int Texture::LiveCount() { return static_cast<int>(Live().size()); }

Texture::Held Texture::PixelsHeld() {
    DrawingThread::Await();
    Held held;
    for (const Texture* texture : Live()) {
        IVec2 size = texture->_size;
        for (int level = 0; level < LevelCount; ++level, size = (size + 1) / 2) {
            if (texture->_levels[level].upload) {
                held.uploadedBytes += static_cast<std::int64_t>(size.x) * size.y * sizeof(Pixel);
                ++held.uploads;
            }
            const Bitmap& pixels = texture->_levels[level].pixels;
            if (pixels.IsEmpty()) continue;
            const auto bytes = static_cast<std::int64_t>(pixels.Pixels().size_bytes());
            held.bytes += bytes;
            if (texture->_CanMakeAgain(level)) held.remakeableBytes += bytes;
            ++held.levels;
        }
        if (texture->_scaled) {
            const auto bytes = static_cast<std::int64_t>(texture->_scaled->pixels.Pixels().size_bytes());
            held.bytes += bytes;
            held.remakeableBytes += bytes;
            ++held.levels;
        }
    }
    return held;
}

void Texture::Presented(const DrawList& shown) {
    MIRREL_ON_GAMES_THREAD("a texture's pixels");
    for (const DrawList::Command& command : shown.Commands()) {
        if (command.texture) command.texture->_TakeUpDrawing();
    }
    if (++presents % SweepEvery != 0) return;
    for (const DrawList::Command& command : shown.Commands()) {
        if (!command.texture) continue;
        command.texture->_lastDrawn.at(command.textureLevel) = presents;
        // A still screen draws again only where it changed: what it shows keeps its copy.
        if (command.texture->_scaled) command.texture->_scaledAsked = presents;
    }
    if (presents < UnusedPresents) return;
    for (Texture* texture : Live()) texture->_DropUnused(presents - UnusedPresents);
}

void Texture::ReadyToDraw(const DrawList& list) {
    MIRREL_ON_GAMES_THREAD("a texture's pixels");
    ++readied;
    for (const DrawList::Command& command : list.Commands()) {
        if (!command.texture) continue;
        // Decoding, or drawing what a camera drew into it, would reach the game's objects from another thread.
        command.texture->GetLevel(command.textureLevel);
        command.texture->_readiedFor = readied;
    }
}

// On any other thread, as the drawing's own, what it reads does not change under it.
bool Texture::_IsUnderDrawing() const { return _readiedFor == readied && DrawingThread::IsStartedHere(); }

void Texture::_AwaitDrawing() {
    if (!_IsUnderDrawing()) return;
    DrawingThread::Await();
    _TakeUpDrawing();
}

Bitmap Texture::Read() {
    MIRREL_ON_GAMES_THREAD("a texture's pixels");
    Bitmap picture = GetLevel(0).pixels;
    Straighten(picture);
    return picture;
}

void Texture::Write(Bitmap picture, int x, int y) {
    MIRREL_ON_GAMES_THREAD("a texture's pixels");
    Premultiply(picture);
    // The glyph atlas writes new letters into the page that the drawing reads. After a new drawing into the
    // texture, which must come first, a write waits as everything else does.
    if (_IsUnderDrawing() && !_hasNextDrawing) {
        _keptWrites.push_back({std::move(picture), {x, y}});
        return;
    }
    _AwaitDrawing();
    _Paste(picture, x, y);
}

void Texture::_Paste(const Bitmap& picture, int x, int y) {
    // Not GetLevel, which would take up what is kept aside again, from inside the taking up.
    _lastDrawn[0] = presents;
    _Resolve();
    _levels.front().pixels.Paste(picture, x, y);
    // Decoding again would lose what was written.
    _load = nullptr;
    _DropDerived();
}

void Texture::SetDrawing(const DrawList& drawing) {
    MIRREL_ON_GAMES_THREAD("a texture's pixels");
    if (!_nextDrawing) _nextDrawing = std::make_unique<DrawList>();
    *_nextDrawing = drawing;
    _nextDrawing->Remove(this);
    _hasNextDrawing = true;
    // A camera draws into its target in every step, which would otherwise wait for every drawing that shows it:
    // the step and the drawing one after the other. This touches nothing that the drawing reads.
    if (_IsUnderDrawing()) return;
    _TakeUpDrawing();
}

void Texture::_TakeUpDrawing() {
    if (!_keptWrites.empty()) {
        for (const KeptWrite& kept : std::exchange(_keptWrites, {})) _Paste(kept.picture, kept.at.x, kept.at.y);
    }
    if (!std::exchange(_hasNextDrawing, false)) return;
    _load = nullptr;
    _isDrawnInto = true;
    _drawing = std::move(_nextDrawing);
    _DropDerived();
}

Texture::Level& Texture::GetLevel(int level) {
    _AwaitDrawing();
    Level& wanted = _levels.at(level);
    _lastDrawn[level] = presents;
    if (level == 0) {
        _Resolve();
    } else if (wanted.pixels.IsEmpty()) {
        const Bitmap& larger = GetLevel(level - 1).pixels;
        wanted.pixels = Resample(larger, (larger.Size() + 1) / 2);
    }
    return wanted;
}

void Texture::SetUpload(int level, Ref<Object> upload) {
    MIRREL_ON_GAMES_THREAD("a texture's pixels");
    _AwaitDrawing();
    _levels.at(level).upload = std::move(upload);
    for (int i = 0; i < LevelCount; ++i) {
        if (!_levels[i].upload || !_CanMakeAgain(i) || _levels[i].pixels.IsEmpty()) continue;
        // Made again only when next drawn, which the opacity is wanted before.
        OpacityOf(i);
        _levels[i].pixels = Bitmap();
    }
}

void Texture::_DropUnused(std::uint64_t since) {
    for (int level = 0; level < LevelCount; ++level) {
        if (_lastDrawn[level] <= since && _CanMakeAgain(level)) _levels[level].pixels = Bitmap();
    }
    if (_scaledAsked + ScaledUnusedPresents <= presents) _SetScaled(nullptr);
}

void Texture::_SetScaled(std::unique_ptr<Scaled> scaled) {
    if (scaled || _scaled) _looks.fetch_add(1, std::memory_order_relaxed);
    scaledBytes.fetch_add(BytesOf(scaled.get()) - BytesOf(_scaled.get()), std::memory_order_relaxed);
    _scaled = std::move(scaled);
}

const Texture::Scaled* Texture::ScaledTo(IVec2 size) {
    _AwaitDrawing();
    if (_isDrawnInto || size.x < 1 || size.y < 1 || size.x >= _size.x || size.y >= _size.y) return nullptr;
    if (size != _scaledWanted || presents - _scaledAsked > ScaledAfterPresents) {
        _scaledWanted = size;
        _scaledWantedSince = presents;
    }
    _scaledAsked = presents;
    if (_scaled && _scaled->pixels.Size() == size) return _scaled.get();
    if (presents - _scaledWantedSince < ScaledAfterPresents || lastScaled.load(std::memory_order_relaxed) == presents)
        return nullptr;
    _SetScaled(nullptr);
    const std::int64_t bytes = std::int64_t{size.x} * size.y * std::int64_t{sizeof(Pixel)};
    if (scaledBytes.load(std::memory_order_relaxed) + bytes > MostScaledBytes) return nullptr;
    lastScaled.store(presents, std::memory_order_relaxed);
    Bitmap pixels = Resample(GetLevel(0).pixels, size);
    OpaqueTexels opacity(pixels);
    _SetScaled(std::make_unique<Scaled>(Scaled{std::move(pixels), std::move(opacity)}));
    return _scaled.get();
}

const OpaqueTexels* Texture::OpacityOf(int level) {
    _AwaitDrawing();
    Opacity& opacity = _opacity.at(level);
    if (opacity.texels && opacity.revision == _revision) return opacity.texels.get();
    // A drawing still to be rasterised replaces the pixels.
    const Bitmap& pixels = _levels[level].pixels;
    if (_drawing || pixels.IsEmpty()) return nullptr;
    opacity = {_revision, std::make_unique<OpaqueTexels>(pixels)};
    return opacity.texels.get();
}

const OpaqueTexels* Texture::KnownOpacityOf(int level) {
    _AwaitDrawing();
    if (!_isDrawnInto) return OpacityOf(level);
    const Opacity& opacity = _opacity.at(level);
    return opacity.texels && opacity.revision == _revision ? opacity.texels.get() : nullptr;
}

void Texture::_Resolve() {
    Bitmap& pixels = _levels.front().pixels;
    // Kept, to decode again what is let go of once uploaded. Failing once, it would fail again.
    if (_load && pixels.IsEmpty()) {
        bool isLoaded = false;
        Guarded([&] {
            pixels = _load();
            isLoaded = true;
        });
        if (!isLoaded) _load = nullptr;
        Premultiply(pixels);
        ++_revision;
    }
    if (pixels.IsEmpty()) pixels = Bitmap(_size.x, _size.y);
    // Taken out first: two targets may show each other. What it draws is made first too, so that a target shown
    // in it shows this one's last picture, before that is drawn over.
    if (auto drawing = std::move(_drawing)) {
        for (const DrawList::Command& command : drawing->Commands()) {
            if (command.texture) command.texture->GetLevel(command.textureLevel);
        }
        // Into the last picture: a new one in every step would be a block mapped afresh, its pages faulted in anew.
        const auto& commands = drawing->Commands();
        if (commands.empty() || commands.front().kind != DrawList::Command::Kind::Clear)
            std::ranges::fill(pixels.Pixels(), Pixel{});
        Rasterise(*drawing, pixels);
        _DropDerived();
        // Its vectors, to be filled again by the next; not what it drew, which may show this one.
        drawing->Begin({});
        if (!_nextDrawing) _nextDrawing = std::move(drawing);
    }
}

void Texture::_DropDerived() {
    ++_revision;
    _SetScaled(nullptr);
    _levels.front().upload = nullptr;
    std::fill(_levels.begin() + 1, _levels.end(), Level{});
}

}  // namespace Platform
