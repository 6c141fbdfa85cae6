/*
 * Translates between sound numbers, their names, and the bundles and clips that hold them. Numbers
 * up to the last enumeration member take their names from the enumeration; higher ones are
 * computed from that member by Series. Effect names that begin with a digit in clips and labels
 * carry a prefix in MrlSE, so CheckClipName adds it on the way to a number and SourceOfEffect
 * removes it on the way to a clip.
 */
#include "core/sound/SoundNames.h"

#include <cctype>

#include "core/sound/MrlSoundManager.h"

namespace MrlApp::Scenes::Global {

namespace {

constexpr const char* AssetBundleNameSe200 = "downloads/common/sound/se_200.ab";
constexpr const char* AssetBundleNameSe300 = "downloads/common/sound/se_300.ab";
constexpr const char* AssetBundleNameSe400 = "downloads/common/sound/se_400.ab";
constexpr const char* AssetBundleNameSe500 = "downloads/common/sound/se_500.ab";
constexpr const char* AssetBundleNameSeKarakuri = "downloads/common/sound/se_karakuri.ab";
constexpr const char* AssetBundleNameSeNew = "downloads/common/sound/se_new.ab";

// By their first effect, highest first.
constexpr std::pair<MrlSE, const char*> EffectBundles[] = {
    {MrlSE::se1000, AssetBundleNameSeNew}, {MrlSE::se0500, AssetBundleNameSe500},
    {MrlSE::se0400, AssetBundleNameSe400}, {MrlSE::se0300, AssetBundleNameSe300},
    {MrlSE::se0200, AssetBundleNameSe200}, {MrlSE::se_03_01, AssetBundleNameSeKarakuri},
};

constexpr std::array<std::string_view, 6> SeNameKarakuri = {"03_01", "06_01", "07_01", "09_01", "12_01", "12_short"};
constexpr std::string_view DigitNamePrefix = "se_";

// The sounds added after an enumeration's last member count on from it, in number and in name.
template <NamedEnum Members>
struct Series {
    // The last effect member, se1000, is 111, so 112 gives 112 - 111 + 1000 and the name "se1001".
    std::string NameOf(int number) const {
        if (number < ToInt(last)) return EnumName(static_cast<Members>(number));
        return fmt::format("{}{:04}", baseName, number - ToInt(last) + lastInName);
    }

    // The reverse of NameOf: "bgm1002" is no member, so it gives 1002 - 1000 + 16 = 18. An unknown
    // name whose number is not above 1000, such as "se0999", gives 0.
    int NumberOf(std::string_view name) const {
        if (const auto member = ParseEnum<Members>(name, true)) return ToInt(*member);
        // The min keeps substr from throwing on a name shorter than the base name.
        const int inName = Strings::ParseInt(name.substr(std::min(baseName.size(), name.size()))).value_or(0);
        return inName > lastInName ? inName - lastInName + ToInt(last) : 0;
    }

    std::string_view baseName;
    Members last;
    int lastInName;
};

constexpr std::string_view NewSeBaseName = "se";
constexpr std::string_view NewBgmBaseName = "bgm";
constexpr int NewSeNum = 1000;
constexpr int NewBgmNum = 1000;
constexpr Series<MrlSE> Effects{NewSeBaseName, MrlSE::se1000, NewSeNum};
constexpr Series<MrlBGM> Tracks{NewBgmBaseName, MrlBGM::bgm1000, NewBgmNum};

}  // namespace

// Takes the first row that does not start above the number, which is why the table must stay in
// falling order: se0403 passes the rows of se1000 and se0500 and stops at se0400. Effects before
// se_03_01 have no bundle.
std::optional<SoundNames::EffectSource> SoundNames::SourceOfEffect(int seNo) {
    for (const auto& [first, bundle] : EffectBundles) {
        if (seNo < ToInt(first)) continue;
        const std::string name = Effects.NameOf(seNo);
        return EffectSource{bundle, name.starts_with(DigitNamePrefix) ? name.substr(DigitNamePrefix.size()) : name};
    }
    return std::nullopt;
}

std::string SoundNames::CheckClipName(std::string_view clipName) {
    // The cast is needed because isdigit is undefined for negative char values.
    const bool startsWithDigit = !clipName.empty() && std::isdigit(static_cast<unsigned char>(clipName.front()));
    return fmt::format("{}{}", startsWithDigit ? DigitNamePrefix : "", clipName);
}

// Defined here because the bundle paths are local to this source.
const std::array<std::string, 2> MrlSoundManager::ExploreAssetBundleNames = {AssetBundleNameSe400,
                                                                             AssetBundleNameSe500};

int MrlSoundManager::GetSeNo(std::string_view name) { return Effects.NumberOf(name); }

int MrlSoundManager::GetBgmNo(std::string_view name) { return Tracks.NumberOf(name); }

// Number 0 gives an empty name, not "bgm_non".
std::string MrlSoundManager::GetBgmName(int bgmNo) { return bgmNo > 0 ? Tracks.NameOf(bgmNo) : ""; }

bool MrlSoundManager::CheckSEName(std::string_view label) {
    // This label would otherwise pass the prefix test below.
    if (label == "se_vol") return false;
    // The names that begin with a digit lack the prefix, so they are matched whole against the
    // list.
    return label.starts_with(NewSeBaseName) || std::ranges::count(SeNameKarakuri, label) > 0;
}

}  // namespace MrlApp::Scenes::Global
