#pragma once

#include "common/Prelude.h"
#include "data/TextLabel.h"

#include <map>

namespace Platform {
class TextAsset;
}  // namespace Platform

namespace Common::Loader {
class LoadUnit;
}  // namespace Common::Loader

namespace MrlApp::Types {

// The texts of one file by id.
struct TextList : Object {
    OrderedMap<int, std::string> Texts;

    // Empty for an unknown id.
    std::string Get(int id) const { return Texts.Get(id); }
};

// The loaded text files. A screen loads the ones it needs; a scene change drops most of them.
class GameText : public Object {
public:
    // A text file as it is packed.
    struct TextJson : Object {
        struct Data {
            std::string label;
            std::string value;
            int hash = 0;
            FIELDS(label, value, hash);
        };

        std::vector<Data> Items;
        FIELDS(Items);
    };

    static constexpr const char* BundleName = "downloads/common/data/text.ab";
    static constexpr const char* BuiltInFolder = "Common/Text/";

    static bool IsBuiltIn(std::string_view file) { return std::ranges::count(TextLabel::BuiltIns, file) > 0; }

    bool IsLoaded(const std::string& file) const { return _Items.contains(file); }
    // Null when the file is not loaded. The list stays usable after its file is removed.
    Ref<TextList> GetTextList(const std::string& file) const { return _Items.Get(file); }
    // Empty when the file is not loaded or has no such id.
    std::string GetText(const std::string& file, int id) const;

    // The queued unit, or null when the file is loaded already.
    Ref<Common::Loader::LoadUnit> Load(const std::string& file);
    // For programs without a loader: at once, straight from the packed content. Throws DataError.
    void LoadPacked(const std::string& file, const std::string& contentFolder);
    // Replaces the file's texts.
    void AddItems(const std::string& file, OrderedMap<int, std::string> texts);
    // The same from a packed text file. Throws when it is malformed or has an id twice.
    void AddJson(const std::string& file, std::string_view json);
    // Also drops a load of the file that is under way: it stores nothing and raises nothing when it ends.
    void Remove(const std::string& file);
    void AllRemoves(const std::vector<std::string>& exclusions = {});

private:
    Routine _LoadBuiltIn(std::string file);
    Routine _LoadFromBundle(std::string file);

    // Stores what a load read, unless the file was removed since the load began.
    void _Store(const std::string& file, int removals, const Ref<TextAsset>& asset);
    void _EndLoad(const std::string& file);

    OrderedMap<std::string, Ref<TextList>> _Items;
    // How often each file was removed, and the loads under way of each.
    std::map<std::string, int> _removals;
    std::map<std::string, int> _loading;
};

}  // namespace MrlApp::Types
