/*
 * Loads the farm's templates from their bundle, in the order of TemplateNo, so that a template's
 * number is its index. LoadAll does the work for any bundle and list of names and hands the result
 * to a callback, and Initialize uses it for the farm's own list.
 */
#include "farm/world/FarmTemplates.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr auto AssetBundleName = "downloads/farm/prefabs.ab";

// By TemplateNo.
constexpr std::array AssetNames{"farm_grid_00",
                                "eff_AP_num",
                                "eff_BP_num",
                                "eff_EP_num",
                                "eff_EXP_addition",
                                "eff_EVP_addition",
                                "eff_RP_addition",
                                "eff_harvest",
                                "eff_feed_add",
                                "eff_growth_points",
                                "eff_otomo_recovery",
                                "area_extend_cursor",
                                "area_extend_signboard_land",
                                "area_extend_signboard_sea",
                                "bound_corner0",
                                "bound_corner1",
                                "bound_corner2",
                                "bound_corner3",
                                "bound_line0",
                                "bound_line1",
                                "cursor_otomo_search",
                                "cursor_assist",
                                "farm_attach_effect",
                                "sale_mode_price",
                                "farm_tap",
                                "eff_Denny_num"};
// The last number is 25 for these 26 names. This catches a name added or dropped on one side only,
// but not two names that have changed places, so a new entry must go to the same position in both.
static_assert(CountOf(AssetNames) == ToInt(TemplateNo::EffDennyAddition) + 1);

}  // namespace

// The arguments are taken by value because the routine goes on after the caller has returned, and
// references to temporaries would dangle at the first wait.
Routine FarmTemplates::LoadAll(std::string bundleName, std::vector<std::string> names,
                               Callback<void(std::vector<Ref<Template>>)> onLoaded) {
    const auto bundle = GameManager::Loader()->LoadResource(bundleName);
    co_await bundle;
    std::vector<Ref<AssetRequest>> requests;
    // All requests are made before the first is awaited, so the assets can load side by side.
    // Awaiting them in the same order keeps each template at its name's index, whichever finishes
    // first.
    for (const std::string& name : names) requests.push_back(bundle->LoadASync<Template>(name));

    std::vector<Ref<Template>> templates;
    for (const auto& request : requests) {
        co_await request;
        templates.push_back(bundle->GetAsset<Template>(request));
    }
    // The bundle is released only after the last template has been taken from it, and the callback
    // gets the full list in one piece.
    GameManager::Loader()->UnloadResource(bundleName);
    onLoaded(std::move(templates));
}

Routine FarmTemplates::Initialize() {
    // Once the templates are there, a further call gives back an empty routine and loads nothing.
    if (!_templates.empty()) return {};
    return LoadAll(AssetBundleName, {AssetNames.begin(), AssetNames.end()},
                   Bind(this, [this](std::vector<Ref<Template>> loaded) { _templates = std::move(loaded); }));
}

}  // namespace MrlApp::Scenes::Farm
