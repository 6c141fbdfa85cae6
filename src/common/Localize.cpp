#include "common/Localize.h"

#include <unordered_map>

#include "common/EnglishTexts.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace MrlApp {

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using Catalogue = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// Built in, so that it is there before anything is downloaded: the first dialogs of the title and the system error too.
Catalogue LoadCatalogue() {
    Catalogue catalogue;
    Ref<TextAsset> asset;
    try {
        asset = Platform::Resources::BuiltIn()->Load<TextAsset>(EnglishTexts::AssetName);
    } catch (const Platform::DataError&) {
        // A program without packed content shows the literals as they stand.
        return catalogue;
    }
    if (!asset) return catalogue;
    const Ref<EnglishTexts> texts = FromJson<EnglishTexts>(asset->text);
    for (EnglishTexts::Entry& entry : texts->Entries) {
        catalogue.emplace(std::move(entry.literal), std::move(entry.english));
    }
    return catalogue;
}

}  // namespace

std::string Localize(std::string_view literal) {
    static const Catalogue catalogue = LoadCatalogue();
    const auto found = catalogue.find(literal);
    return found == catalogue.end() ? std::string(literal) : found->second;
}

namespace {

// An exception that reaches standard error reads in English too, whatever runs the game.
[[maybe_unused]] const bool isLogWorded = (Platform::Log::SetWording(&Localize), true);

}  // namespace

}  // namespace MrlApp
