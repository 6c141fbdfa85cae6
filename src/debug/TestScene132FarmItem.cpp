/*
 * Shows one farm animal drawing in front of the main camera and lets four buttons change its kind.
 * The presses all work on the same drawing and the same item record, which the handlers keep hold
 * of.
 */
#include "debug/TestScene132FarmItem.h"

#include "core/GameManager.h"
#include "data/user/UserFarmItem.h"
#include "objects/HObjectFarmItem.h"
#include "objects/HObjectIcon.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132FarmItem);

void TestScene132FarmItem::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132FarmItem::_Start() {
    co_await GameManager::Ready();
    // Its drawings stand where the camera looks, whatever the farm behind them.
    if (const auto camera = GameManager::MainCamera()) {
        const Vec3 look = camera->Owner()->Position();
        Owner()->SetPosition(Vec3{look.x, look.y, 0});
    }
    const auto item = Make<UserFarmItem>();
    item->assetId = 1;
    item->farmItemId = Sheep;
    const auto drawing = HObjectFarmItem::CreateInstance(item, Season::Unknown, Owner(), {}, 0);
    co_await Until([drawing] { return !drawing || drawing->IsDone(); });
    // Without a drawing no button is bound.
    if (!drawing) co_return;
    drawing->SetOrder(10);
    drawing->Show();
    drawing->AddIcon(StateIcon::Dummy);
    drawing->AddIcon(StateIcon::Hungry);

    const std::pair<const char*, int> animals[] = {
        {"BTN_Sheep", Sheep}, {"BTN_Pig", Pig}, {"BTN_Cow", Cow}, {"BTN_Bird", Bird}};
    for (const auto& [name, id] : animals) {
        // Captured by value, because these locals end with _Start while the handler lives on.
        Require<Button>(name)->onClick.Add([drawing, item, id] {
            if (!drawing) return;
            // The record's id is changed inside the callback and not here, which leaves it to
            // ChangeItem when the record takes on the new kind.
            drawing->ChangeItem(id, [item, id] { item->farmItemId = id; }, Season::Unknown, {}, true);
        });
    }
}

}  // namespace MrlApp::Tests
