// Ways into what no button leads to.

#include "companions/menu/OtModalOtomoDetail.h"
#include "core/GameManager.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneChanger.h"
#include "core/scenes/SceneRoot.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserOtomo.h"
#include "drive/Journey.h"
#include "farm/Farm.h"
#include "hub/ModalOtherMenu.h"

namespace Drive {

namespace {

using MrlApp::GameManager;

// As the alchemy lottery's prize detail opens it.
constexpr int PrizeDetailOrder = 907;

// The changer would have put a developer's scene in the farm's place, hub and all; beside the game it covers the
// screen, so the hub's menu stays out of sight until the last such scene has gone.
void HideHubMenuWhile(const Handle<SceneObject>& root) {
    using namespace MrlApp::Scenes::Farm;
    static int covering = 0;
    if (!HasFarmMenu()) return;
    ++covering;
    SetFarmMenuActive(false);
    WhenDestroyed(root, [] {
        if (--covering > 0) return;
        SetFarmMenuActive(true);
    });
}

void AddScene(Journey& journey, Arguments& arguments) {
    const auto argument = Make<MrlApp::Scenes::SceneArgumentNone>();
    const std::string name = arguments.Word();
    // The scene changer refuses the developers' scenes: they are loaded straight, beside the game.
    if (!MrlApp::Scenes::Global::SceneChanger::IsApprovalScene(name)) {
        if (!arguments.IsEmpty()) arguments.Word();
        const auto load = Scene::Load(name);
        journey.Await([load] { return load->IsDone() ? "" : "the scene does not load"; });
        // A scene root starts once it has its argument, which the changer would have handed it.
        const auto roots = Scene::Named(name)->Roots();
        for (const auto& root : roots) {
            if (const auto sceneRoot = root->GetComponent<MrlApp::Scenes::SceneRoot>())
                sceneRoot->SetArguments(argument);
        }
        if (!roots.empty()) HideHubMenuWhile(roots.front());
        return;
    }
    if (arguments.IsEmpty()) {
        GameManager::SceneAdd(name, argument);
    } else {
        GameManager::SceneAddFromAssetBundle(arguments.Word(), name, argument);
    }
}

// A companion shown as a prize is shown as it comes and at its highest awakening, with no farm item behind it.
void CompanionPrize(Journey&, Arguments& arguments) {
    using MrlApp::OtomoUtility;
    const int exploreItemId = static_cast<int>(arguments.Number());
    const auto otomo = OtomoUtility::CreateOtomo(0, 0, exploreItemId);
    const auto otomoMax = OtomoUtility::CreateOtomo(0, 0, exploreItemId);
    if (!otomo || !otomoMax) throw Failure(fmt::format("there is no companion {}", exploreItemId));
    otomoMax->rank = otomoMax->MItem->baseRank;
    otomoMax->lv = OtomoUtility::GetOtomoLvMax(otomoMax);
    OtomoUtility::UpdateOtomoLvParam(otomoMax);
    otomoMax->vitCur = otomoMax->vitMax;
    MrlApp::Scenes::Otomo::OtModalOtomoDetail::Create(otomo, otomoMax, {}, true, PrizeDetailOrder);
}

// The other menu's answer to its opener, once it has closed.
std::string& OtherMenuResult() {
    static std::string result;
    return result;
}

void OpenOtherMenu(Journey&, Arguments& arguments) {
    using MrlApp::Parts::UI::ModalOtherMenuArgment;
    const bool isGuildNotice = !arguments.IsEmpty() && arguments.Word() == "guild-notice";
    OtherMenuResult().clear();
    MrlApp::Parts::UI::ModalOtherMenu::Create(
        [](const Ref<MrlApp::Scenes::SceneArgument>& argument) {
            if (const auto menu = argument.As<ModalOtherMenuArgment>()) OtherMenuResult() = EnumName(menu->Result);
        },
        isGuildNotice);
}

void AwaitOtherMenuResult(Journey& journey, Arguments& arguments) {
    const std::string wanted = arguments.Word();
    journey.Await([&] {
        const std::string& result = OtherMenuResult();
        if (result == wanted) return std::string();
        return result.empty() ? std::string("the other menu has not closed") : "the other menu answered " + result;
    });
}

const StepDefinition Steps[] = {
    {"add-scene NAME [BUNDLE]", AddScene},
    {"companion-prize EXPLORE_ITEM", CompanionPrize},
    {"other-menu [guild-notice]", OpenOtherMenu},
    {"other-menu-result NAME", AwaitOtherMenuResult},
};

}  // namespace

}  // namespace Drive
