/*
 * Packs each rig element as a JSON object with a list of bones and a list of animations, and
 * attaches a check that reads it back as a rig.
 */
#include "pack/Step.h"
#include "platform/anim/Rig.h"
#include "platform/render/Sprite.h"

namespace Pack {

namespace {

PackedAsset PackRig(const Declaration& declaration) {
    const Element& element = declaration.element;
    element.Allow("name bundle");

    Json rig = Json::Members{};
    Json::Array bones, animations;
    for (const Element& child : element.children) {
        if (child.tag != "bone" && child.tag != "animation") child.Fail("a rig holds only bones and animations");
        (child.tag == "bone" ? bones : animations).push_back(child.Fields());
    }
    rig.Set("bones", std::move(bones));
    rig.Set("animations", std::move(animations));

    PackedAsset asset;
    asset.bundle = declaration.bundle;
    asset.type = Rig::FileType;
    asset.name = element.Require("name");
    asset.bytes = rig.Dump();
    asset.where = element.where;
    // The function holds its own copy of the JSON. The rig it reads is dropped, as only the errors
    // raised on the way matter.
    asset.check = [rig](const Ref<AssetSource>& source) { Rig::FromJson(rig, source); };
    return asset;
}

void PackRigs(Packer& packer) {
    for (const Declaration& declaration : packer.TakeElements("rig")) {
        packer.Try(declaration.element.where, [&] { packer.Add(PackRig(declaration)); });
    }
}

const Step Rigs("rigs", Stage::Build, PackRigs);

}  // namespace

}  // namespace Pack
