#include "farm/world/effects/PartsUIEffect.h"

#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int FadeFrame = 10;

using enum TemplateNo;
// By UIEffectNo.
constexpr std::array Templates{EffAPAddition, EffEPAddition, EffBPAddition,   EffEXPAddition, EffEVPAddition,
                               EffRPAddition, EffFeedAdd,    EffGrowthPoints, EffHarvest,     EffOtomoRecovery,
                               SaleModePrice, EffectTap,     EffDennyAddition};

}  // namespace

Handle<SceneObject> PartsUIEffect::Create(const Handle<FarmManager>& farmMgr, UIEffectNo effectNo, float delay,
                                          float worldX, float worldY, const std::vector<int>& exParams) {
    const auto object = farmMgr->FarmTemplates->GetTemplate(Templates.at(ToInt(effectNo)))
                            ->Instantiate(farmMgr->Require("CV_UIEffect"));
    const auto effect = object->GetComponent<PartsUIEffect>();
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

void PartsUIEffect::OnFrame() {
    UpdatePos();
    OnUpdate();
}

Routine PartsUIEffect::OnStart() { co_await NextFrame(); }

Routine PartsUIEffect::_Run() {
    if (_delay > 0) co_await Seconds(_delay);
    StartRoutine(this, OnStart());
    co_await Until([this] { return IsEnd; });
    if (const auto group = GetComponent<CanvasGroup>()) {
        for (int step = FadeFrame; step >= 0; --step) {
            group->alpha = static_cast<float>(step) / FadeFrame;
            co_await NextFrame();
        }
    }
    Owner()->Destroy();
}

}  // namespace MrlApp::Scenes::Farm
