#pragma once

#include "common/Prelude.h"

namespace Common::Loader {
class LoadOperation;
}  // namespace Common::Loader

namespace Platform {
class Sprite;
}  // namespace Platform

namespace MrlApp::Scenes::Quest {

// How a character's bundle describes itself. The comic does not use it.
struct BaseCharacterInfo : Object {
    struct Variation {
        std::string label;
        std::string file;
        float x = 0;
        float y = 0;
    };
    std::string name;
    std::vector<Variation> vari;
};

// The comic's pictures: a bundle for each character, with its expressions, and one of backgrounds.
class CharacterLoadManager : public Object {
public:
    using Loads = OrderedMap<std::string, Ref<Common::Loader::LoadOperation>>;
    // Starts a load and gives its operation. The game's loader by default; tests give their own.
    using Loader = Callback<Ref<Common::Loader::LoadOperation>(const std::string&)>;
    using Unloader = Callback<void(const std::string&)>;

    CharacterLoadManager();
    CharacterLoadManager(Loader loader, Unloader unloader);

    const std::string CHARACTOR_PATH = "downloads/quest/images/chara/";
    const std::string BG_PATH = "downloads/quest/images/bg.ab";

    // A bundle name such as "gull.ab", queued once. The file is lower case, the lookup keeps its capitals.
    void AddAssetBundleLoad(const std::string& bundleName);
    void AddAssetBundleBgLoad();
    void AddLoad(const BaseCharacterInfo& info);
    bool CheckLoaded() const;
    // "<key>_001" for emotion 1; null when it is not loaded or has no such picture.
    Ref<Sprite> GetSprite(const std::string& key, int emotion) const;
    Ref<Sprite> GetBgSprite(const std::string& name) const;
    void ReleaseAll();

    // What was queued, under the caller's names; the inner maps stay empty.
    OrderedMap<std::string, OrderedMap<std::string, Ref<Sprite>>> Resource;
    Loads AssetBundleResource;

private:
    void _Start(const std::string& name, const std::string& key, const std::string& bundle);

    Loader _loader;
    Unloader _unloader;
    // What each lookup key was loaded as, for the release.
    OrderedMap<std::string, std::string> _loadedNames;
};

// A character picture as a component, with the same display tweens as the comic's. The comic does not drive it.
class Villager : public Component {
public:
    bool isPlaying = false;
    float scaleX = 1;

    void SetState(const std::string& state);
    void EndTween() { isPlaying = false; }
    void SetImage(const Ref<Sprite>& sprite);
    void SetEmoption(const std::string&) {}
};

}  // namespace MrlApp::Scenes::Quest
