#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The choices of one sort list box.
struct ListboxData : Object {
    struct Data : Object {
        std::string sortName;
        int type = 0;
        bool isDescending = false;
        FIELDS(sortName, type, isDescending);
    };

    // The name it was loaded under.
    std::string OutputName;
    int defaultIndex = 0;
    std::vector<Ref<Data>> Items;
    FIELDS(defaultIndex, Items);

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& choice : Items) names.push_back(choice->sortName);
        return names;
    }
};

}  // namespace MrlApp::Types
