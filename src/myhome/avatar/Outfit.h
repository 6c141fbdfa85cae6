#pragma once

#include "common/Prelude.h"
#include "myhome/actions/MyHomeRecords.h"

namespace MrlApp::Scenes::MyHome {

// A look that is being put together from the player's closet.
class Outfit {
public:
    using Costume = Parts::MyHome::Costume;
    using CostumeList = Parts::MyHome::CostumeList;

    // A closet entry in one of its colours. The entry may be null.
    struct Piece {
        Ref<Costume> costume;
        int colorNo = 0;
    };

    // Null for goods, and when the closet lacks it.
    Piece GetDefaultCostume(AvatarPartsType part) const;

    // In the closet's order. AvatarPartsType::All gives every part's.
    CostumeList Worn(AvatarPartsType part) const;
    bool IsWorn(const Ref<Costume>& costume) const { return costume && ColorOf(*costume); }
    // Nothing when it is not worn.
    std::optional<int> ColorOf(const Costume& costume) const;
    // How many different costumes of that part are worn.
    int KindCount(AvatarPartsType part) const;

    // On top of what is worn, or in place of all of its part. In a colour that it lacks, it takes its first.
    void Add(const Piece& piece);
    void Replace(const Piece& piece);
    void Remove(const Costume& costume);
    // Leaves only the four defaults.
    void Strip();

    Parts::MyHome::Closet MyCostumes;
    Ref<HObjectAvatar::LoadConfig> AvatarConfig;
};

}  // namespace MrlApp::Scenes::MyHome
