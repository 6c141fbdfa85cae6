/*
 * Loads the text file, waits if the store returns a load unit, hands the texts to the caller's
 * list and only then removes the file from the store.
 */
#include "items/warehouse/WarehouseTexts.h"

#include "common/loader/LoadUnit.h"
#include "core/GameManager.h"

namespace MrlApp::Scenes::Warehouse {

Routine LoadWarehouseTexts(Ref<TextList> into) {
    const Ref<GameText> store = GameManager::GameText;
    if (const auto unit = store->Load(TextLabel::FILE_WAREHOUSE)) co_await Until([&] { return unit->IsDone(); });
    into->Texts = store->GetTextList(TextLabel::FILE_WAREHOUSE)->Texts;
    store->Remove(TextLabel::FILE_WAREHOUSE);
}

}  // namespace MrlApp::Scenes::Warehouse
