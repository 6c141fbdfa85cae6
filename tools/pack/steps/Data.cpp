/*
 * Packs each data element as a text asset, with its JSON parsed and dumped again so that malformed
 * JSON fails here.
 */
#include <algorithm>

#include "pack/Step.h"
#include "platform/assets/TextAsset.h"

namespace Pack {

namespace {

std::string CompactJsonOf(const Element& data) {
    try {
        return Json::Parse(data.text).Dump();
    } catch (const DataError& error) {
        throw DataError(error.what(), data.where + std::max(error.Line() - 1, 0));
    }
}

void PackData(Packer& packer) {
    for (const Declaration& data : packer.TakeElements("data")) {
        const Element& element = data.element;
        packer.Try(element.where, [&] {
            element.Allow("name");
            packer.Add({.bundle = data.bundle,
                        .type = TextAsset::FileType,
                        .name = element.Require("name"),
                        .bytes = CompactJsonOf(element),
                        .where = element.where});
        });
    }
}

const Step Data("data", Stage::Build, PackData);

}  // namespace

}  // namespace Pack
