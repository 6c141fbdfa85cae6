#include "data/GameText.h"
#include "data/master/GameMasterData.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameSetup.h"

namespace Fuzz {

namespace {

using namespace MrlApp;
using MrlApp::Types::GameMasterData;

// The input is a table's asset name, a line break, and the JSON of that table as a data bundle brings it.
// It is read into tables of its own, beside the packed ones that the rest of the game may consult meanwhile.
void MasterTable(std::string_view input) {
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const auto& tables = GameMasterData::Tables();
    const auto table = std::ranges::find(tables, input.substr(0, lineEnd),
                                         [](const auto& each) { return std::string_view(each.assetName); });
    if (table == tables.end()) return;
    LoadTablesOnce();
    const auto scratch = Make<GameMasterData>();
    table->read(*scratch, input.substr(std::min(lineEnd + 1, input.size())));
    table->clear(*scratch);
}

// The input is a text file of a data bundle.
void TextFile(std::string_view input) { Make<Types::GameText>()->AddJson("Fuzz", input); }

const FuzzTarget MasterTarget('M', "master table", MasterTable);
const FuzzTarget TextFileTarget('X', "text file", TextFile);

}  // namespace

}  // namespace Fuzz
