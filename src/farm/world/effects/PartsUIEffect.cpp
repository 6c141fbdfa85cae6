/*
 * Makes floating effects from templates and keeps each one over its point of the farm, from
 * creation to fade-out. Each frame the point is projected to the screen anew, and an effect's own
 * UpdatePos may then push it aside from the avatar's pictures and the frame's side parts. As that
 * projection wipes out the last shift, only the chosen side is remembered between frames. Beside
 * this, a routine waits out the delay, starts the effect's own routine and removes the object
 * after IsEnd.
 */
#include "farm/world/effects/PartsUIEffect.h"

#include "farm/Farm.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/SceneFarm.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int FadeFrame = 10;
// How far from her pictures an effect moved aside stands, in the layout's units.
constexpr float AsideGap = 8;

using enum TemplateNo;
// By UIEffectNo.
constexpr std::array Templates{EffAPAddition, EffEPAddition, EffBPAddition,   EffEXPAddition, EffEVPAddition,
                               EffRPAddition, EffFeedAdd,    EffGrowthPoints, EffHarvest,     EffOtomoRecovery,
                               SaleModePrice, EffectTap,     EffDennyAddition};

}  // namespace

Handle<SceneObject> PartsUIEffect::Create(const Handle<FarmManager>& farmMgr, UIEffectNo effectNo, float delay,
                                          float worldX, float worldY, const std::vector<int>& exParams) {
    // The table is read by the enum's number, so both must keep one order: AddFeed is 6 and gives
    // EffFeedAdd. A number past the table throws.
    const auto object = farmMgr->FarmTemplates->GetTemplate(Templates.at(ToInt(effectNo)))
                            ->Instantiate(farmMgr->Require("CV_UIEffect"));
    const auto effect = object->GetComponent<PartsUIEffect>();
    // This already calls UpdatePos, before Setup: an override can't count on the parameters there.
    effect->SetPosition(farmMgr->FarmCamera->TargetCamera(), worldX, worldY);
    effect->Setup(exParams);
    effect->SetDelay(delay);
    return object;
}

void PartsUIEffect::SetPosition(const Handle<Camera>& camera, float worldX, float worldY) {
    _targetCamera = camera;
    _worldPos = {worldX, worldY};
    UpdatePos();
}

void PartsUIEffect::UpdatePos() {
    if (_targetCamera) Owner()->SetPosition(_targetCamera->WorldToScreenPoint(_worldPos));
}

void PartsUIEffect::KeepClearOfMyAvatar(const Rect& body, bool isFromHerFeet) {
    const auto farmMgr = SceneFarm::GetFarmManager();
    if (!farmMgr || !farmMgr->FarmItems || !_targetCamera) return;
    const Vec3 at = Owner()->Position();
    const float scale = Owner()->WorldScale().y;
    const Rect drawn{at.x + body.x * scale, at.y + body.y * scale, body.width * scale, body.height * scale};
    // Of her pictures, the span of those beside it, up or down, is what it must clear.
    float left = std::numeric_limits<float>::infinity(), right = -left;
    bool isCrossing = false;
    const auto avatar = farmMgr->FarmItems->GetMyAvatar();
    // Without an avatar the feet lie infinitely low, so nothing is cut off.
    const float feet = avatar ? avatar->GetPos().y : -std::numeric_limits<float>::infinity();
    for (Rect picture : farmMgr->FarmItems->MyAvatarShown()) {
        // Her pictures' frames reach far below her feet.
        if (isFromHerFeet) {
            if (picture.Max().y <= feet) continue;
            picture = Rect::Between({picture.x, std::max(picture.y, feet)}, picture.Max());
        }
        const Vec2 one = _targetCamera->WorldToScreenPoint(picture.Min());
        const Vec2 other = _targetCamera->WorldToScreenPoint(picture.Max());
        // The corners are sorted again, as projection may swap which is lower.
        const Rect shown = Rect::Between(glm::min(one, other), glm::max(one, other));
        if (shown.y >= drawn.Max().y || shown.Max().y <= drawn.y) continue;
        left = std::min(left, shown.x);
        right = std::max(right, shown.Max().x);
        isCrossing |= shown.Overlaps(drawn);
    }
    // The side taken stays set, so a later crossing goes the same way.
    if (!isCrossing) return;
    if (_asideOfMyAvatar == 0) _asideOfMyAvatar = drawn.Center().x < (left + right) / 2 ? -1.f : 1.f;
    const float gap = AsideGap * scale;
    // With scale 1, left 280 and the effect drawn from 250 to 350, it moves by 280 - 8 - 350 = -78
    // and ends at 272.
    const float by = _asideOfMyAvatar < 0 ? left - gap - drawn.Max().x : right + gap - drawn.x;
    Owner()->SetPosition(Vec3{at.x + by, at.y, at.z});
}

void PartsUIEffect::KeepClearOfMyAvatarAndFrame(const Rect& body, bool isFromHerFeet) {
    const Vec3 start = Owner()->Position();
    KeepClearOfMyAvatar(body, isFromHerFeet);
    // The frame test comes first because it also does the move; a swap already made is never
    // repeated, or the effect could change sides every frame.
    if (!_KeepClearOfFrame(body) || _asideOfMyAvatar == 0 || _isSideSwapped) return;
    _isSideSwapped = true;
    _asideOfMyAvatar = -_asideOfMyAvatar;
    // Both steps measure from the current position, so the first try must be undone.
    Owner()->SetPosition(start);
    KeepClearOfMyAvatar(body, isFromHerFeet);
    _KeepClearOfFrame(body);
}

bool PartsUIEffect::_KeepClearOfFrame(const Rect& body) {
    const Vec3 at = Owner()->Position();
    const float scale = Owner()->WorldScale().y;
    const Rect drawn{at.x + body.x * scale, at.y + body.y * scale, body.width * scale, body.height * scale};
    const float middle = static_cast<float>(Screen::Width()) / 2;
    const float gap = AsideGap * scale;
    float by = 0;
    for (const Rect& part : FarmFrameScreenRects(false)) {
        // The bars across the top run the screen's width: nothing sideways clears them.
        if (part.x < middle && part.Max().x > middle) continue;
        // Each part is tested against the shift so far, but a new shift is reckoned from the
        // unmoved place and replaces the old one.
        const Rect moved{drawn.x + by, drawn.y, drawn.width, drawn.height};
        if (!part.Overlaps(moved)) continue;
        by = part.Center().x > middle ? part.x - gap - drawn.Max().x : part.Max().x + gap - drawn.x;
    }
    if (by == 0) return false;
    Owner()->SetPosition(Vec3{at.x + by, at.y, at.z});
    return true;
}

void PartsUIEffect::OnFrame() {
    UpdatePos();
    OnUpdate();
}

// Nothing here sets IsEnd, so an effect that keeps this default stays until something else does.
Routine PartsUIEffect::OnStart() { co_await NextFrame(); }

Routine PartsUIEffect::_Run() {
    if (_delay > 0) co_await Seconds(_delay);
    // Not awaited: IsEnd may end the effect while this routine still runs. Set during the delay,
    // it is noticed only afterwards.
    StartRoutine(this, OnStart());
    co_await Until([this] { return IsEnd; });
    if (const auto group = GetComponent<CanvasGroup>()) {
        // Eleven steps, alpha 1 down to 0; without a group the object goes at once.
        for (int step = FadeFrame; step >= 0; --step) {
            group->alpha = static_cast<float>(step) / FadeFrame;
            co_await NextFrame();
        }
    }
    Owner()->Destroy();
}

}  // namespace MrlApp::Scenes::Farm
