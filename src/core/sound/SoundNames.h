#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where each sound is kept. Private to this folder.
namespace MrlApp::Scenes::Global::SoundNames {

constexpr const char* CommonSe_folder = "common/sound/se/";
constexpr const char* CommonBgm_folder = "common/sound/bgm/";
constexpr const char* AssetBundleNameBgm = "downloads/common/sound/bgm/";

struct EffectSource {
    std::string bundle;
    std::string clip;
};

// Nothing for the built-in effects.
std::optional<EffectSource> SourceOfEffect(int seNo);
// A clip whose name begins with a digit is the MrlSE member "se_" + name.
std::string CheckClipName(std::string_view clipName);

}  // namespace MrlApp::Scenes::Global::SoundNames
