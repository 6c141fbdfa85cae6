#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Element.h"
#include "platform/assets/Resources.h"

namespace Pack {

// The bundle of whatever names no other.
constexpr const char* BuiltIn = Resources::BuiltInName;

struct SourceFile {
    // From the content folder: "texts/farm.txt".
    std::string path;
    std::string text;
    Location where = 0;
};

// A top-level element of an XML source, with the bundle that it or its surroundings name.
struct Declaration {
    Element element;
    std::string bundle;
    // The source's path.
    std::string file;
};

struct PackedAsset {
    std::string bundle = BuiltIn;
    // Chooses the AssetDecoder.
    std::string type;
    // Unique among the assets of its type, in all bundles.
    std::string name;
    std::string bytes;
    Location where = 0;
    // Makes it a sub-asset of that one.
    std::string parent;
    // Whether Bundle::AssetNames lists it. Sub-assets never are.
    bool isListed = true;
    // Runs when all assets are known. What it finds in the source becomes a dependency of the bundle, and
    // what it throws is reported.
    std::function<void(const Ref<AssetSource>& source)> check;
    // For an asset that is worked out from others, when all are known: takes what it needs from the source, and returns
    // the slow work that gives the final bytes. That is cached by what was taken and by the provisional `bytes`.
    std::function<std::function<std::string()>(const Ref<AssetSource>& source)> derive;
};

// What a step works with.
class Packer {
public:
    virtual ~Packer() = default;

    // Claims sources, in the order of their paths. One that no step claims is an error.
    virtual std::vector<SourceFile> TakeFiles(std::string_view pathPrefix, std::string_view suffix) = 0;
    virtual std::vector<Declaration> TakeElements(std::string_view tag) = 0;

    virtual void Add(PackedAsset asset) = 0;
    // Lets XML sources write "@LABEL". For the Prepare stage.
    virtual void AddText(const std::string& label, const std::string& wording) = 0;

    // What `make` gave for this key in any earlier run. The key holds everything that the result depends on,
    // a version of the code that makes it included.
    virtual std::string Cached(std::string_view key, const std::function<std::string()>& make) = 0;

    // Packing goes on after an error, to report them all, and then writes nothing.
    virtual void Error(Location where, const std::string& message) = 0;
    // Reports what the work throws, and returns false then. A plain line in a DataError counts in the file of `where`.
    virtual bool Try(Location where, const std::function<void()>& work) = 0;
};

enum class Stage {
    Prepare,  // before the XML sources are read: only files can be taken
    Build,
};

// A kind of source joins the packer with one of these at namespace scope, in tools/pack/steps:
//     const Step Sounds("sounds", Stage::Build, PackSounds);
// The steps of a stage run in the order of their names.
struct Step {
    Step(const char* name, Stage stage, void (*run)(Packer& packer));

    static void RunAll(Stage stage, Packer& packer);
};

}  // namespace Pack
