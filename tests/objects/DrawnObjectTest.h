/*
 * Puts a test in the state after the start-up load, then lets it point existing master items at
 * art numbers of its own choice. The usual path is Define, Create, Shown: the look has to be in
 * the masters before an object is made from it, and the object has to finish loading before
 * anything is measured. What is left after a deletion is read from the template cache and the
 * shadow map.
 */
#pragma once

#include "data/GameResource.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "objects/HObjectFarmItemMaster.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/PackObject.h"
#include "support/GlobalSceneTest.h"

namespace Testing {

using namespace MrlApp;

// The state after the start-up load, with items made to order from the art of content/objects/gallery.xml.
class DrawnObjectTest : public GlobalSceneTest {
public:
    static constexpr int Sheet = 9901;
    static constexpr int Signpost = 99001, Tree = 99002, Sunflower = 99003, Cow = 99004, Squirrel = 99005,
                         House = 99006;

    DrawnObjectTest() {
        LoadMastersAndTexts();
        Finish(HObjectShadow::ShadowResouceInitialize());
        Finish(HObjectIcon::IconResouceInitialize());
        Finish(PackObject::ResouceInitialize());
        Settle();
        // The start-up's own requests are thrown away, so that a test sees only those it causes.
        server.TakeRequests();
    }

    // Gives the next master item that drawing, and a shadow.
    Ref<FarmItem> Define(int resNo) {
        const auto look = Make<FarmItemResource>();
        auto& resources = GameManager::MasterData->FarmResources->Items;
        // The size before the push is the index of the new entry, so id and position agree.
        look->resourceId = CountOf(resources);
        look->resNo = resNo;
        look->Param.scale = 1;
        look->Param.packNo = resNo == Signpost || resNo == Tree ? Sheet : -1;
        look->Param.shadowFarm = 3;
        resources.push_back(look);

        // Takes over an item the masters already hold, another one with each call. The count is
        // raised first, so entry 0 is left as it was.
        const auto item = GameManager::MasterData->FarmItems->Items.at(++_defined);
        item->Resource = {.id = look->resourceId, .orgId = look->resourceId};
        return item;
    }
    static FarmItemResource& LookOf(const Ref<FarmItem>& item) {
        return *GameManager::MasterData->FarmResources->GetItem(item->Resource.id);
    }

    Handle<HObjectFarmItem> Create(const Ref<FarmItem>& item, bool hasShadow = true) {
        return HObjectFarmItemMaster::CreateInstance(item->farmItemId, Season::Unknown, stage, {100, 40, 0}, hasShadow);
    }
    template <class T>
    static Handle<T> Shown(const Handle<T>& object) {
        EXPECT_TRUE(StepUntil([object] { return object->IsDone(); }));
        object->Show();
        Step(2);
        return object;
    }

    // Whether anything still holds a reference on the template.
    static bool IsHeld(const std::string& assetName) {
        // Time has to pass the grace period before the cleanup, or a template just released would
        // still count as held. Asking therefore also clears the cache.
        Time::Skip(GameResource::GraceSeconds + 1);
        GameManager::GameResource->Cleanup();
        return GameManager::GameResource->IsExist(assetName);
    }
    static int ShadowCount() { return GameManager::ShadowMap()->ChildCount(); }

    Handle<SceneObject> stage = SceneObject::Create("stage");

private:
    int _defined = 0;
};

}  // namespace Testing
