/*
 * Loads the comic's character and background bundles, hands out their sprites, and plays display
 * tweens on a character picture. The Add methods skip a name already in Resource and otherwise go
 * through _Start, which begins the load and files it under a lookup key. Callers should see
 * CheckLoaded return true before fetching sprites, because the getters do not check for it.
 * ReleaseAll unloads by the recorded bundle names and empties the maps, after which the same names
 * can be queued again. Villager shares no state with the manager; it is simply given a sprite and
 * a state name.
 */
#include "quests/comic/CharacterLoadManager.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "common/loader/LoadOperation.h"
#include "common/loader/LoaderMain.h"
#include "common/tween/TweenValue.h"
#include "core/GameManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(Villager);

namespace {

// Cuts the folders first, so a dot in a folder name is not taken for the extension: "a.b/Gull.ab"
// gives "Gull". Only the last extension goes.
std::string FileStem(const std::string& bundleName) {
    const std::size_t slash = bundleName.find_last_of('/');
    std::string stem = slash == std::string::npos ? bundleName : bundleName.substr(slash + 1);
    const std::size_t dot = stem.find_last_of('.');
    return dot == std::string::npos ? stem : stem.substr(0, dot);
}

}  // namespace

CharacterLoadManager::CharacterLoadManager()
    : CharacterLoadManager([](const std::string& name) { return GameManager::Loader()->LoadResource(name, true); },
                           [](const std::string& name) {
                               // A release may come when there is no loader, and is then skipped;
                               // starting a load needs one to exist.
                               if (const auto loader = GameManager::Loader()) loader->UnloadResource(name);
                           }) {}

CharacterLoadManager::CharacterLoadManager(Loader loader, Unloader unloader)
    : _loader(std::move(loader)), _unloader(std::move(unloader)) {}

void CharacterLoadManager::_Start(const std::string& name, const std::string& key, const std::string& bundle) {
    // Indexing alone adds an empty entry, and its presence is what the Add methods test to avoid a
    // second load.
    Resource[name];
    AssetBundleResource[key] = _loader(bundle);
    _loadedNames[key] = bundle;
}

void CharacterLoadManager::AddAssetBundleLoad(const std::string& bundleName) {
    if (Resource.contains(bundleName)) return;
    // "Gull.ab" is filed under "Gull" but loaded from "downloads/quest/images/chara/gull.ab".
    _Start(bundleName, FileStem(bundleName), CHARACTOR_PATH + Strings::ToLower(bundleName));
}

void CharacterLoadManager::AddAssetBundleBgLoad() {
    if (Resource.contains(BG_PATH)) return;
    _Start(BG_PATH, BG_PATH, BG_PATH);
}

void CharacterLoadManager::AddLoad(const BaseCharacterInfo& info) {
    if (Resource.contains(info.name)) return;
    // The name is used as it stands for key and file alike, with no lower-casing and no extension
    // removed.
    _Start(info.name, info.name, CHARACTOR_PATH + info.name);
}

bool CharacterLoadManager::CheckLoaded() const {
    // A null operation counts as finished, so it cannot hold up the wait for ever. True means that
    // nothing is pending, not that every load succeeded; with nothing queued it is true at once.
    return std::ranges::all_of(AssetBundleResource,
                               [](const auto& entry) { return !entry.second || entry.second->IsDone(); });
}

Ref<Sprite> CharacterLoadManager::GetSprite(const std::string& key, int emotion) const {
    const auto operation = AssetBundleResource.Get(key);
    // Pads to three digits, so key "Gull" with emotion 12 asks for "Gull_012".
    return operation ? operation->Load<Sprite>(fmt::format("{}_{:03}", key, emotion)) : nullptr;
}

Ref<Sprite> CharacterLoadManager::GetBgSprite(const std::string& name) const {
    const auto operation = AssetBundleResource.Get(BG_PATH);
    return operation ? operation->Load<Sprite>(name) : nullptr;
}

void CharacterLoadManager::ReleaseAll() {
    Resource.clear();
    // The names are moved out before the loop, so calling this again does not unload the same
    // bundle twice.
    for (const auto& [key, bundle] : std::exchange(_loadedNames, {})) _unloader.CallIfSet(bundle);
    AssetBundleResource.clear();
}

void Villager::SetState(const std::string& state) {
    using Common::Utility::Tween::TweenValue;
    struct Play {
        const char* tween;
        bool isReverse;
    };
    std::optional<Play> play;
    if (state == "default") play = Play{"default", false};
    if (state == "grayOut") play = Play{"grayOut", false};
    // Fading in is the "fade" tween run backwards, so one tween serves both directions.
    if (state == "fadeIn") play = Play{"fade", true};
    if (state == "fadeOut") play = Play{"fade", false};
    // Set before any tween starts; otherwise a tween that completed at once would have its
    // EndTween overwritten.
    isPlaying = true;
    if (!play) return;
    const auto end = Bind(this, &Villager::EndTween);
    for (const auto& tween : Owner()->GetComponentsInChildren<TweenValue>(true)) {
        if (tween->tweenName != play->tween) continue;
        // Removing first keeps repeated states from stacking up the same callback on a tween.
        tween->RemoveCompleteCallBack(end);
        tween->AddCompleteCallBack(end);
        play->isReverse ? tween->StartReverseTween() : tween->StartTween();
    }
}

void Villager::SetImage(const Ref<Sprite>& sprite) {
    if (const auto image = Owner()->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace MrlApp::Scenes::Quest
