/*
 * Builds the farm's two markers through one helper, which hangs an object under the farm, scales
 * it, fills it from a template and gives its sprites one sorting order. The two differ in how they
 * end: the assist marker stays until Delete is called or the farm goes, while the search marker is
 * destroyed by a routine that waits on its animation.
 */
#include "farm/world/effects/Cursors.h"

#include "core/GameManager.h"
#include "core/camera/CameraCtrl.h"
#include "data/rules/Utility.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int CursorOrder = 100;

Handle<SceneObject> CreateMarker(std::string name, const FarmManager& farm, TemplateNo look, Vec2 position) {
    const auto marker = SceneObject::Create(std::move(name), farm.Owner());
    marker->SetLocalPosition(position);
    const auto view = GameManager::CurrentCameraCtrl();
    // Worked out once, so a later zoom does not resize the marker; 300 against 600 gives half
    // size.
    marker->SetLocalScale(view->Camera()->orthographicSize / view->CameraOrthographicSize());
    farm.FarmTemplates->GetTemplate(look)->Instantiate(marker);
    for (const auto& sprite : marker->GetComponentsInChildren<SpriteRenderer>(true)) sprite->sortingOrder = CursorOrder;
    return marker;
}

}  // namespace

Handle<CursorAssist> CursorAssist::Create(const Handle<FarmManager>& farmMgr, float x, float y) {
    return CreateMarker("CursorAssist", *farmMgr, TemplateNo::CursorAssist, {x, y})->AddComponent<CursorAssist>();
}

Handle<CursorOtomoSearch> CursorOtomoSearch::Create(const Handle<FarmManager>& farmMgr, float x, float y) {
    const auto marker = CreateMarker("CursorOtomoSearch", *farmMgr, TemplateNo::CursorOtomoSearch, {x, y});
    const auto animator = marker->GetComponentInChildren<Animator>(true);
    // The routine runs on the marker itself, so it ends with it if something else destroys the
    // marker first.
    StartRoutine(marker,
                 Utility::AnimStopWaitCoroutine(animator, "cursor_otomo_search_end", [marker] { marker->Destroy(); }));
    return marker->AddComponent<CursorOtomoSearch>();
}

}  // namespace MrlApp::Scenes::Farm
