#include "pack/Step.h"

namespace Pack {

namespace {

// The stand-in reads these straight from their sources, so they go into no bundle.
const Step StandInFiles("stand-in files", Stage::Prepare, [](Packer& packer) {
    packer.TakeFiles("pages/", "");
    packer.TakeFiles("server/", ".json");
});

}  // namespace

}  // namespace Pack
