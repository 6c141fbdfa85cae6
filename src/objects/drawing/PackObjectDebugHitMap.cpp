/*
 * Lays a red picture of a packed drawing's touch bits over the drawing itself. The routine started
 * at OnBegin copies the bits, waits a frame and builds a quad under its owner. Without a farm
 * item, or with another kind of drawing, it shows nothing.
 */
#include "objects/drawing/PackObjectDebugHitMap.h"

#include "objects/HObjectFarmItem.h"
#include "objects/drawing/PackObject.h"
#include "platform/render/MeshRenderer.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(PackObjectDebugHitMap);

namespace {

Ref<Texture> MaskTexture(const PackObject::HitMapBits& map) {
    Bitmap picture(map.width, map.height);
    std::ranges::transform(map.bits, picture.Pixels().begin(),
                           [](bool isSolid) { return isSolid ? Pixel{255, 0, 0, 255} : Pixel{}; });
    const auto texture = Make<Texture>(std::move(picture));
    // Keeps each bit a sharp square when the picture is enlarged.
    texture->isSmooth = false;
    return texture;
}

}  // namespace

void PackObjectDebugHitMap::OnBegin() { StartRoutine(this, _ShowMask()); }

Routine PackObjectDebugHitMap::_ShowMask() {
    const auto item = GetComponent<HObjectFarmItem>();
    const auto drawing = item ? item->DrawObject.As<PackObject>() : nullptr;
    if (!drawing) co_return;
    const auto map = drawing->GetHitMapBits();
    co_await NextFrame();

    const auto mask = SceneObject::Create("hit mask", Owner());
    mask->SetLocalPosition(Vec2(map.ofsX, map.ofsY));
    // The bits lie as in the atlas, so a turned sprite's mask needs a quarter turn clockwise to
    // match the drawing.
    if (map.isRotate) mask->SetLocalEulerAngles({0, 0, -90});
    const auto renderer = mask->AddComponent<MeshRenderer>();
    const Vec2 half = Vec2(map.width, map.height) / 2.f;
    renderer->mesh = {
        {-half, half, {half.x, -half.y}, {-half.x, half.y}}, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {0, 2, 1, 0, 1, 3}};
    renderer->texture = MaskTexture(map);
    // One above the drawing's order, so the mask is not hidden behind it.
    renderer->sortingOrder = drawing->Order() + 1;
}

}  // namespace MrlApp::Parts
