#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameSetup.h"
#include "quests/comic/ComicScript.h"

namespace Fuzz {

namespace {

using namespace MrlApp;
namespace ComicScript = MrlApp::Scenes::Quest::ComicScript;

std::string ItemName(int itemId) {
    const auto item = Parts::Utility::GetItemData(itemId);
    if (!item) throw Platform::DataError(fmt::format("no item {}", itemId));
    return item->Info.CommonName();
}

// The input is a page's pictures on one line, between commas, then the page's script.
void Comic(std::string_view input) {
    LoadTablesOnce();
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    for (const auto& entry : Strings::Split(input.substr(0, lineEnd), ',')) {
        // The page skips an empty entry.
        if (!entry.empty()) Tolerate([&] { ComicScript::ParsePicture(entry); });
    }
    const ComicScript::References references{"Ann", &ItemName};
    const std::string script(input.substr(std::min(lineEnd + 1, input.size())));
    for (const auto& balloon : ComicScript::Parse(script, 1, 1, references))
        Require(balloon.m_msg.ends_with('\n'), "a balloon's text ends its last line");
}

const FuzzTarget ComicTarget('K', "comic script", Comic);

}  // namespace

}  // namespace Fuzz
