/*
 * Fills a scene with the items, effects, avatars, pictures and template copies listed in the
 * component's fields. _Start first brings up the global scene, the master data and the shared
 * resources, and then runs one routine for each entry. The routines load side by side, and the
 * "Loaded" child is added after the last of them has ended. Each routine creates its object under
 * the gallery's own, waits until it is ready and then applies the entry's settings.
 */
#include "objects/ObjectGallery.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserOtomo.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "objects/HObjectEffect.h"
#include "objects/HObjectFarmItem.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/PackObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(ObjectGallery);

namespace {

constexpr int ExhibitOrder = 5;

// A farm item that needs no row in the master data.
class Exhibit final : public HObjectFarmItem {
public:
    // Writes the resource row by hand from the entry. Res returns this row, so it is filled before
    // Setup.
    static Handle<Exhibit> Create(const ObjectGallery::Item& item, const Handle<SceneObject>& parent) {
        const auto exhibit = CreateObject<Exhibit>(fmt::format("Item{}", item.resNo), parent, Vec3(item.at, 0));
        exhibit->_Res = OrBlank(nullptr);
        exhibit->_Res->resNo = item.resNo;
        exhibit->_Res->Param.packNo = item.packNo;
        exhibit->_Res->Param.shadowFarm = static_cast<std::int16_t>(item.shadow);
        exhibit->_Res->Param.effAId = item.aura;
        exhibit->Setup(Season::Unknown, ExhibitOrder);
        return exhibit;
    }

    Ref<FarmItemResource> Res() override { return _Res; }

private:
    // Fixed numbers in place of a player's data, 2 of 3, in a new object at each call.
    Ref<UserOtomo> GaugeOtomo() override {
        const auto otomo = Make<UserOtomo>();
        otomo->vitCur = 2;
        otomo->vitMax = 3;
        return otomo;
    }
};

HObjectAvatar::LoadConfig Wearing(const std::vector<int>& outfit) {
    HObjectAvatar::LoadConfig config(outfit.empty());
    // Reads the list in pairs: {12, 3, 40, 1} adds costume 12 in colour 3 and costume 40 in colour
    // 1. With an odd count, at() throws instead of reading past the end. An empty list adds
    // nothing and leaves the config as its constructor made it.
    for (std::size_t i = 0; i < outfit.size(); i += 2)
        config.AddSetting(config.NextIdx(), outfit[i], outfit.at(i + 1), 0, 0);
    if (!outfit.empty()) config.InsertCommonSetting();
    return config;
}

}  // namespace

void ObjectGallery::OnBegin() { StartRoutine(this, _Start()); }

Routine ObjectGallery::_Start() {
    // Skipped when a GameManager already exists, so the global scene is not loaded a second time.
    if (!GameManager::Instance()) Scene::Load(GameManager::SceneIdToName(SceneId::SceneGlobal));
    co_await GameManager::Ready();
    // Its end is awaited only after the three resource loads below, which need not wait for it.
    GameManager::MasterData->Load(GameMasterData::LoadType::Global);
    co_await HObjectShadow::ShadowResouceInitialize();
    co_await HObjectIcon::IconResouceInitialize();
    co_await PackObject::ResouceInitialize();
    co_await Until([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Global); });

    std::vector<Ref<Job>> jobs;
    // All jobs are started before the first is awaited; awaiting them one after another then takes
    // about as long as the slowest. Each routine gets its own copy of the entry.
    for (const Item& item : items) jobs.push_back(StartRoutine(this, _ShowItem(item)));
    for (const Effect& effect : effects) jobs.push_back(StartRoutine(this, _ShowEffect(effect)));
    for (const Avatar& avatar : avatars) jobs.push_back(StartRoutine(this, _ShowAvatar(avatar)));
    for (const Picture& picture : pictures) jobs.push_back(StartRoutine(this, _ShowPicture(picture)));
    for (const Copy& copy : instances) jobs.push_back(StartRoutine(this, _ShowCopy(copy)));
    for (const Ref<Job>& job : jobs) co_await job;
    SceneObject::Create("Loaded", Owner());
}

Routine ObjectGallery::_ShowItem(Item item) {
    const auto shown = Exhibit::Create(item, Owner());
    co_await Coroutines::IsDoneWait(shown);
    shown->Show();
    shown->Flip(item.flip);
    // A scale of 1 makes no call and leaves the scale that the item already has.
    if (item.scale != 1) shown->SetScale(item.scale, item.scale);
    shown->PlayAnimation(item.motion, true);
    for (const StateIcon icon : item.icons) shown->AddIcon(icon);
    if (item.hasGauge) shown->AddHp();
}

Routine ObjectGallery::_ShowEffect(Effect effect) {
    const auto shown =
        HObjectEffect::CreateInstance(effect.name, Owner(), ExhibitOrder, effect.loopFrame > 0, Vec3(effect.at, 0));
    co_await Until([&shown] { return shown->IsReady; });
    // Read after the wait, since the default label belongs to the effect that has just become
    // ready.
    const std::string animation = effect.animation.empty() ? shown->defAnimeLabel : effect.animation;
    // With loopFrame 45 the animation plays through once and then repeats from 1.5 seconds, at 30
    // frames a second.
    if (effect.loopFrame > 0) {
        shown->PlayAnimationAndLoopStart(animation, effect.loopFrame);
    } else {
        shown->PlayAnimation(animation, true);
    }
}

Routine ObjectGallery::_ShowAvatar(Avatar avatar) {
    const auto shown = HObjectAvatar::CreateInstance(Owner(), {}, Wearing(avatar.outfit));
    co_await Coroutines::IsDoneWait(shown);
    // The avatar was created at a default position; it is placed, scaled and ordered before Show,
    // so that it first appears where it belongs.
    shown->SetPosition(avatar.at);
    shown->SetScale(1, 1);
    shown->SetOrder(ExhibitOrder);
    shown->Show();
    shown->PlayAnimation(avatar.motion, true);
}

Routine ObjectGallery::_ShowPicture(Picture picture) {
    const Handle<LoaderMain> loader = GameManager::Loader();
    const Ref<LoadOperation> operation = loader->LoadResource(picture.bundle);
    co_await operation;
    const auto shown = SceneObject::Create(picture.sprite, Owner());
    shown->SetLocalPosition(picture.at);
    shown->SetLocalScale(picture.scale);
    shown->AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
        // Tries the bundle for a sprite of that name first. If a sheet is given, a sprite of the
        // same name in it takes precedence; a sheet without one leaves the first result.
        renderer.sprite = operation->Load<Sprite>(picture.sprite);
        for (const Ref<Sprite>& sprite :
             picture.sheet.empty() ? std::vector<Ref<Sprite>>{} : operation->LoadSubAll<Sprite>(picture.sheet)) {
            if (sprite->name == picture.sprite) renderer.sprite = sprite;
        }
        renderer.sortingOrder = picture.order;
    });
    // Balances the LoadResource above, and comes only after the sprite has been taken from the
    // operation.
    loader->UnloadResource(picture.bundle);
}

Routine ObjectGallery::_ShowCopy(Copy copy) {
    const Handle<LoaderMain> loader = GameManager::Loader();
    const Ref<LoadOperation> operation = loader->LoadResource(copy.bundle);
    co_await operation;
    // The copy is made before the bundle is given back, as the template is loaded from it.
    operation->Load<Template>(copy.name)->Instantiate(Owner())->SetLocalPosition(copy.at);
    loader->UnloadResource(copy.bundle);
}

}  // namespace MrlApp::Parts
