/*
 * Describes avatar costumes, their colours and the resources of each colour, and a table that
 * finds a costume by id. The table is cut into blocks of equal size so that a lookup scans one
 * block and not the whole list.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

struct Costume : Object {
    struct ResourceData : Object {
        std::string name;
        std::uint8_t priority = 0;
        FIELDS(name, priority);
    };

    struct ColorData : Object {
        std::string resouceId;
        std::string thumbnail;
        std::uint8_t colorNo = 0;
        std::vector<Ref<ResourceData>> Resouces;
        FIELDS(resouceId, thumbnail, colorNo, Resouces);
    };

    int costumeId = 0;
    // The part of the avatar.
    std::uint8_t type = 0;
    std::string name;
    std::string desc;
    std::vector<Ref<ColorData>> Colors;
    FIELDS(costumeId, type, name, desc, Colors);

    // The number is matched against the colour's own colorNo and is not a position in Colors.
    Ref<ColorData> GetColor(int colorNo) const { return Lookup::First(Colors, &ColorData::colorNo, colorNo); }
};

struct AvatarTable : Object {
    // The bounds in distributions must have been made for this size. With another size the scan
    // would start at the wrong row and miss costumes that exist.
    static constexpr int BlockSize = 64;

    // Sorted by id.
    std::vector<Ref<Costume>> Items;
    // For each block, a bound above its ids.
    std::vector<int> distributions;
    // The two lists belong together: adding, removing or moving a costume can shift rows across
    // block borders, and then the bounds must be made again.
    FIELDS(Items, distributions);

    Ref<Costume> GetItem(int costumeId) const;
    bool IsExist(int costumeId) const { return GetItem(costumeId) != nullptr; }
};

}  // namespace MrlApp::Types::Master
