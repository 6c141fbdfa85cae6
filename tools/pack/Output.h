#pragma once

#include <string>

#include "pack/Catalogue.h"

namespace Pack {

// Makes the folder hold exactly these bundles, their manifest and their table. It touches only what changed.
void WriteOutput(const BundlePlan& plan, const std::string& folder);

}  // namespace Pack
