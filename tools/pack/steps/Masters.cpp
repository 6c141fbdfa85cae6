
#include "pack/Step.h"
#include "pack/masters/MasterTables.h"
#include "platform/assets/TextAsset.h"

namespace Pack {

namespace {

using MrlApp::GameMasterData;

void PackMasters(Packer& packer) {
    const auto files = packer.TakeFiles("data/", ".json");
    if (files.empty()) return;
    MasterSources sources;
    for (const SourceFile& file : files) sources.AddFile(file.text, file.where);
    sources.Expand();
    // A row that was dropped would be missed by everything that names it.
    if (sources.errors.empty()) sources.CheckReferences();
    const MasterTables tables(sources);
    for (const DataError& error : sources.errors) packer.Error(error.Line(), error.what());

    const auto add = [&](std::string bundle, std::string name, std::string json) {
        packer.Add({.bundle = std::move(bundle),
                    .type = TextAsset::FileType,
                    .name = std::move(name),
                    .bytes = std::move(json),
                    .where = files.front().where});
    };
    for (const auto& table : GameMasterData::Tables())
        add(GameMasterData::BundleName(table.type), table.assetName, table.write(*tables.data));
    // Named with an extension, since some have the name of a text file.
    for (const auto& [name, box] : tables.listboxes) add(GameMasterData::ListboxBundle, name + ".json", ToJson(*box));
    add(GameMasterData::TutorialBundle, GameMasterData::TutorialAsset, ToJson(tables.tutorials));
}

const Step Masters("masters", Stage::Build, PackMasters);

}  // namespace

}  // namespace Pack
