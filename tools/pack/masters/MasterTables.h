#pragma once

#include "common/Prelude.h"
#include "data/ListboxData.h"
#include "data/master/GameMasterData.h"
#include "data/master/MasterTutorials.h"
#include "pack/masters/MasterSources.h"

namespace Pack {

// Everything that the master sources describe, with its indexes and its padding.
struct MasterTables {
    // From expanded sources. Faults go to their `errors`.
    explicit MasterTables(MasterSources& sources);

    Ref<MrlApp::GameMasterData> data = Make<MrlApp::GameMasterData>();
    OrderedMap<std::string, Ref<MrlApp::ListboxData>> listboxes;
    MrlApp::MasterTutorials tutorials;
};

// The items with the rows nested in them, and the farm's map.
void BuildItemTables(MasterSources& sources, MrlApp::GameMasterData& data);
void BuildMap(MasterSources& sources, MrlApp::GameMasterData& data);

}  // namespace Pack
