/*
 * Edits the avatar's load config using costumes from the closet. What is worn is not stored apart:
 * it is worked out on each call by matching the config's settings to closet entries by UID.
 * AvatarConfig must therefore be set before the outfit is asked or edited, except by Strip, which
 * makes its own.
 */
#include "myhome/avatar/Outfit.h"

#include <set>

#include "data/user/RecordLists.h"
#include "myhome/Conf.h"

namespace MrlApp::Scenes::MyHome {

namespace {

using LoadConfig = HObjectAvatar::LoadConfig;

struct Default {
    AvatarPartsType part;
    int costumeId;
    int colorNo;
};

// A part without a row here has no default, and Strip leaves it out.
constexpr Default Defaults[]{{AvatarPartsType::Body, Conf::AvatarDefaultBodyCostumeId, 2},
                             {AvatarPartsType::Eye, Conf::AvatarDefaultEyeCostumeId, 1},
                             {AvatarPartsType::Hair, Conf::AvatarDefaultHairCostumeId, 1},
                             {AvatarPartsType::Clothes, Conf::AvatarDefaultClothesCostumeId, 0}};

template <class Predicate>
void RemoveWhere(LoadConfig& config, Predicate predicate) {
    // Walks a list of its own, since RemoveSetting changes the config's while the loop runs.
    for (const auto& setting : LoadConfig::SettingList(config.Settings())) {
        if (predicate(*setting)) config.RemoveSetting(setting);
    }
}

}  // namespace

Outfit::Piece Outfit::GetDefaultCostume(AvatarPartsType part) const {
    const auto found = std::ranges::find(Defaults, part, &Default::part);
    if (found == std::end(Defaults)) return {};
    // When the closet lacks the costume, the piece has a null entry but still a colour number; Add
    // and Replace pass over it.
    return {
        FirstWhere(MyCostumes.Get(part), [&](const Costume& costume) { return costume.CostumeId == found->costumeId; }),
        found->colorNo};
}

Outfit::CostumeList Outfit::Worn(AvatarPartsType part) const {
    CostumeList worn;
    for (const auto& [listed, costumes] : MyCostumes) {
        if (part != AvatarPartsType::All && part != listed) continue;
        std::ranges::copy_if(costumes, std::back_inserter(worn),
                             [this](const auto& costume) { return IsWorn(costume); });
    }
    return worn;
}

std::optional<int> Outfit::ColorOf(const Costume& costume) const {
    const auto setting =
        FirstWhere(AvatarConfig->Settings(), [&](const LoadConfig::Setting& one) { return one.uid == costume.UID; });
    // Colour 0 is a real colour, as in the clothes default, so "not worn" needs the empty optional
    // rather than a number.
    return setting ? std::optional(setting->colorNo) : std::nullopt;
}

int Outfit::KindCount(AvatarPartsType part) const {
    // A set, so that entries sharing a costume count once: ids 7, 7 and 9 give 2.
    std::set<int> costumeIds;
    for (const auto& setting : AvatarConfig->Settings()) {
        if (setting->PartsType() == part) costumeIds.insert(setting->costumeId);
    }
    return CountOf(costumeIds);
}

void Outfit::Add(const Piece& piece) {
    // The setting stores the colour of the variant found, not the one asked for: if 5 is missing
    // and the first variant is 1, it stores 1.
    const auto variant = piece.costume ? piece.costume->Variant(piece.colorNo) : nullptr;
    if (variant)
        AvatarConfig->AddSetting(AvatarConfig->NextIdx(), piece.costume->CostumeId, variant->colorNo,
                                 piece.costume->UID, ToInt(ClosetType::Costume));
}

void Outfit::Replace(const Piece& piece) {
    // Checked before anything is removed, or a piece that Add skips would leave its part bare.
    if (!piece.costume || !piece.costume->Variant(piece.colorNo)) return;
    // Has to precede Add, because the new setting is of the same part and would be removed too.
    RemoveWhere(*AvatarConfig, [&](const auto& setting) { return setting.PartsType() == piece.costume->PartsType; });
    Add(piece);
}

void Outfit::Remove(const Costume& costume) {
    RemoveWhere(*AvatarConfig, [&](const auto& setting) { return setting.uid == costume.UID; });
}

void Outfit::Strip() {
    AvatarConfig = Make<LoadConfig>(false);
    for (const Default& plain : Defaults) Add(GetDefaultCostume(plain.part));
    AvatarConfig->InsertCommonSetting();
}

}  // namespace MrlApp::Scenes::MyHome
