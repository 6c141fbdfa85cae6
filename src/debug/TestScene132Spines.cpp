/*
 * Loads figure bundles through the game's loader and places animated copies around the camera's
 * position. `_Start` makes one unit for each id and hands them all to the loader before a single
 * wait. The loader's updates then move each unit to done, with or without a template. Bundles are
 * released after the copies have been made.
 */
#include "debug/TestScene132Spines.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/device/Settings.h"
#include "platform/render/Camera.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Spines);

namespace {

constexpr int Copies = 3;
constexpr int SpreadX = 400;
constexpr int SpreadY = 300;
// The sample game's walking, growing and standing figures.
constexpr std::array SampleFigures = {30001, 99003, 99004, 99005, 99006};

}  // namespace

// Words that are not numbers, and numbers below 1, are dropped, while duplicates stay. "30001 x 0
// 99003" gives 30001 and 99003; a setting with no usable word falls back to the samples.
std::vector<int> TestScene132Spines::resourceIds() {
    std::vector<int> ids;
    for (const auto& word : Strings::Split(Settings::Current().developerFigures, ' ')) {
        if (const auto id = Strings::ParseInt(Strings::Trim(word)); id && *id > 0) ids.push_back(*id);
    }
    if (ids.empty()) ids.assign(SampleFigures.begin(), SampleFigures.end());
    return ids;
}

// `Id` is set in the initializer list because the bundle name, needed at once in the body, is
// built from it.
TestScene132Spines::SpineLoadUnit::SpineLoadUnit(int id) : LoadUnit(Common::Loader::LoadType::Download, false), Id(id) {
    operation = GameManager::Loader()->LoadResource(AssetBundleName(), false);
}

// The folder is the first two digits of the id: 30001 gives downloads/common/spines/30/m30001.ab.
std::string TestScene132Spines::SpineLoadUnit::AssetBundleName() const {
    const std::string number = std::to_string(Id);
    return fmt::format("downloads/common/spines/{}/m{}.ab", number.substr(0, 2), number);
}

void TestScene132Spines::SpineLoadUnit::OnUpdate() {
    if (_isDone) return;
    // A bundle that failed would never become cached: it is done, with nothing to show.
    if (operation->IsDone() && operation->IsError()) {
        _isDone = true;
        return;
    }
    // Not cached yet means trying again at the next update.
    if (!GameManager::Loader()->IsCacheResource(AssetBundleName())) return;
    if (_Ct == 0) {
        Prefab = operation->Load<Template>(fmt::format("m{}.prefab", Id));
        _Ct = 2;
        _isDone = true;
    }
}

void TestScene132Spines::SpineLoadUnit::Unload() { GameManager::Loader()->UnloadResource(AssetBundleName()); }

void TestScene132Spines::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132Spines::_Start() {
    co_await GameManager::Ready();
    // Its drawings stand where the camera looks, whatever the farm behind them.
    if (const auto camera = GameManager::MainCamera()) {
        const Vec3 look = camera->Owner()->Position();
        Owner()->SetPosition(Vec3{look.x, look.y, 0});
    }
    std::vector<Ref<SpineLoadUnit>> units;
    for (const int id : resourceIds()) {
        const auto unit = Make<SpineLoadUnit>(id);
        GameManager::Loader()->AddLoadUnit(unit, false, false);
        units.push_back(unit);
    }
    co_await GameManager::Loader()->SyncLoading();
    for (const auto& unit : units) {
        // `Prefab` is tested in the loop condition, so a failed unit makes no copies but still
        // reaches `Unload`.
        for (int i = 1; unit->Prefab && i <= Copies; ++i) {
            const auto copy = unit->Prefab->Instantiate(Owner());
            // The added 1 makes the upper limit reachable: x runs from -400 to 400.
            copy->SetLocalPosition(Vec3{static_cast<float>(Random::Range(-SpreadX, SpreadX + 1)),
                                        static_cast<float>(Random::Range(-SpreadY, SpreadY + 1)), 0});
            if (const auto figure = copy->GetComponentInChildren<SkeletonAnimation>()) {
                figure->loop = true;
                // The copy's number picks its animation, standby1 to standby3, which is why `i`
                // starts at 1.
                figure->SetAnimation(fmt::format("standby{}", i), true);
            }
        }
        unit->Unload();
    }
}

}  // namespace MrlApp::Tests
