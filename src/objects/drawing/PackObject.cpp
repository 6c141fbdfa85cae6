/*
 * Draws one sprite of a packed sheet on a quad and tests touches against the sheet's bit grid. The
 * sheets and the quad's template come from one resident bundle, so ResouceInitialize must have
 * finished before an object is initialized. Initialize waits for the unit, makes the quad, shows
 * the sprite and takes over the unit's lease, which Dispose gives back. Until the quad exists GO
 * is null, and the look and placement methods must not be called.
 */
#include "objects/drawing/PackObject.h"

#include "common/GameExtention.h"
#include "data/GameResource.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(PackObjectsComponent);

namespace {

constexpr auto QuadTemplate = "meshprefab.prefab";

ResidentTemplates sheets(PackObject::AssetBundleName);

}  // namespace

Routine PackObject::ResouceInitialize() { return sheets.Load(); }

void PackObject::ResouceDelete() { sheets.Release(); }

bool PackObject::HasSheet(const std::string& sheetName) { return sheets.Find(sheetName) != nullptr; }

Routine PackObject::Initialize(Handle<SceneObject> parent, Ref<LoadUnitTemplate> unit, int resNo, bool isFlip) {
    // Makers go on setting an object up after they have started its load.
    co_await NextFrame();
    co_await Until([&unit] { return unit->IsDone(); });

    _meshRenderer = sheets.Find(QuadTemplate)->Instantiate(parent)->GetComponent<MeshRenderer>();
    // Must come before TakeLease, after which the unit has no data to give. Without data the
    // object stays a blank.
    if (const auto data = unit->ResourceData())
        _ShowSprite(data->Prototype()->GetComponent<PackObjectsComponent>(), resNo);
    _lease = unit->TakeLease();
    // Also places the quad by the sprite's offset, so it has to follow _ShowSprite.
    Flip(isFlip);
    Hide();
}

void PackObject::_ShowSprite(const Ref<PackObjectsComponent>& sheet, int resNo) {
    const auto found = std::ranges::find(sheet->packs, resNo, &Pack::id);
    if (found == sheet->packs.end()) return Log::Warning(fmt::format("no sprite {} in its sheet", resNo));
    _packComponent = sheet;
    _pack = *found;
    _meshRenderer->texture = sheet->material;
    _meshRenderer->mesh = {_pack.verts, _pack.uvs, {0, 1, 2, 2, 3, 0}};

    // The first uv is the lower left corner as drawn, and v runs upwards while grid rows run
    // downwards. With a 512 high atlas, a 40 by 20 sprite and the corner at (100, 50), the centre
    // is (120, 451). Turned, the sprite takes 20 columns and 40 rows to the left of that corner,
    // and the centre is (90, 441).
    const Vec2 corner = _pack.uvs.at(0) * Vec2(sheet->texWidth, sheet->texHeight);
    const int rows = _pack.isRotate ? _pack.width : _pack.height;
    _tcX = TruncateToInt(corner.x) + (_pack.isRotate ? -(_pack.height / 2) : _pack.width / 2);
    _tcY = sheet->texHeight - 1 - TruncateToInt(corner.y) - rows + rows / 2;
}

Handle<SceneObject> PackObject::GO() const { return _meshRenderer ? _meshRenderer->Owner() : nullptr; }

void PackObject::Dispose() {
    DrawObject::Dispose();
    _lease = nullptr;
}

Color PackObject::GetColor() const { return _meshRenderer->color; }
void PackObject::SetColor(float r, float g, float b) { _meshRenderer->color = {r, g, b, _meshRenderer->color.a}; }
void PackObject::SetAlpha(float a) { _meshRenderer->color.a = a; }
int PackObject::Order() const { return _meshRenderer->sortingOrder; }
void PackObject::SetOrder(int order) { _meshRenderer->sortingOrder = order; }
float PackObject::Depth() const { return GO()->LocalPosition().z; }
void PackObject::SetDepth(float depth) { GameExtention::SetLocalPositionZ(GO(), depth); }

void PackObject::Flip(bool isFlip) {
    _isFlip = isFlip;
    // Mirrors by a negative scale and moves the offset along with it: scale 2 and ofsX 5 give,
    // flipped, scale -2 and x -10.
    const float scaleX = isFlip ? -_scale.x : _scale.x;
    GameExtention::SetLocalScaleXY(GO(), scaleX, _scale.y);
    GameExtention::SetLocalPositionXY(GO(), scaleX * _pack.ofsX, _scale.y * _pack.ofsY);
}

void PackObject::SetScale(float x, float y) {
    _scale = {x, y};
    // Flip applies the new scale, so that mirroring and offset stay in step with it.
    Flip(_isFlip);
}

Rect PackObject::GetBounds(bool) const {
    const Vec2 size(_pack.width, _pack.height);
    return {_pack.ofsX - size.x / 2, _pack.ofsY - size.y / 2, size.x, size.y};
}

bool PackObject::IsHit(float dx, float dy) const {
    if (!_packComponent) return false;
    // Distance of the touch to the left of the sprite's centre. A touch 5 to the right of the
    // owner has dx -5; with ofsX 0 it reads column _tcX + 5, or row _tcY - 5 if the sprite lies
    // turned.
    const int leftward = TruncateToInt(_pack.ofsX) + TruncateToInt(_isFlip ? -dx : dx);
    const int downward = TruncateToInt(_pack.ofsY) + TruncateToInt(dy);
    return _pack.isRotate ? _packComponent->IsSolid(_tcX + downward, _tcY + leftward)
                          : _packComponent->IsSolid(_tcX - leftward, _tcY + downward);
}

PackObject::HitMapBits PackObject::GetHitMapBits() const {
    HitMapBits map{_pack.width, _pack.height, _pack.ofsX, _pack.ofsY, _pack.isRotate, {}};
    if (map.isRotate) std::swap(map.width, map.height);
    // A blank has zero size, so the loops do not run and its null sheet is not touched.
    for (int row = 0; row < map.height; ++row) {
        for (int column = 0; column < map.width; ++column) {
            map.bits.push_back(_packComponent->IsSolid(_tcX - map.width / 2 + column, _tcY - map.height / 2 + row));
        }
    }
    return map;
}

}  // namespace MrlApp::Parts
