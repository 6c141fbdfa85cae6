#include "pack/Step.h"

namespace Pack {

namespace {

// The stand-in serves these straight from their sources, so they go into no bundle.
const Step Pages("pages", Stage::Prepare, [](Packer& packer) { packer.TakeFiles("pages/", ""); });

}  // namespace

}  // namespace Pack
