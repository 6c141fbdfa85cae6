#pragma once

#include <string>

#include "platform/assets/Bundle.h"

// The content that ships with the program.
namespace Platform::Resources {

constexpr const char* BuiltInName = "builtin";

// What the packer wrote: "content" beside the program's folder.
std::string ContentFolder();

// The built-in resources, opened on first use. Their names may hold folders:
//     Resources::BuiltIn()->Load<TextAsset>("Common/Text/title")
// Throws DataError when the content has not been packed.
Ref<Bundle> BuiltIn();

// For Scene::SetSource: finds a name in the open bundles, newest first, and then among the built-in resources.
Ref<AssetSource> Everything();

// A downloadable bundle straight from the packed content, for tools and tests. It keeps its dependencies
// within reach. Throws DataError.
Ref<Bundle> OpenPacked(const std::string& bundleName, const std::string& contentFolder = ContentFolder());

}  // namespace Platform::Resources
