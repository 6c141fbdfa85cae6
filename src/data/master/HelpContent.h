/*
 * Holds the help texts with their titles and finds one by id through a separate index list.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

struct HelpContentTable : Object {
    struct Data : Object {
        int type_id = 0;
        int title_id = 0;
        std::string title_name;
        int help_id = 0;
        std::string help_name;
        std::string image;
        std::string help_text;
        FIELDS(type_id, title_id, title_name, help_id, help_name, image, help_text);
    };

    std::vector<Ref<Data>> Items;
    // Belongs to the present order of Items, as GetItem uses both lists together; changing one
    // without the other makes ids lead to the wrong text. The entries are 16 bits wide, so none
    // can exceed 32767.
    std::vector<std::int16_t> Indexes;
    FIELDS(Items, Indexes);

    Ref<Data> GetItem(int id) const { return Lookup::Indexed(Items, Indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
