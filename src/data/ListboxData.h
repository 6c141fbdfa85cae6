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
};

}  // namespace MrlApp::Types
