/*
 * Holds small helpers for random draws, ids, scene lookup and waiting. The scene overloads resolve
 * an id or a name to a scene and share one search, and the routines suspend until an animation or
 * the loader reaches the awaited state.
 */
#include <limits>
#include <numeric>

#include "common/loader/LoaderMain.h"
#include "data/DataStore.h"
#include "data/rules/Utility.h"
#include "platform/anim/Animator.h"

namespace MrlApp::Parts {

bool Utility::Rate(int percent) { return percent >= 100 || (percent > 0 && Random::Range(0, 100) < percent); }

bool Utility::Rate(float probability) {
    constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    return probability >= 1 - Epsilon || (probability > Epsilon && Random::Value() < probability);
}

// Returns an index drawn in proportion to its weight, -1 for an empty list and 0 when the weights
// add up to zero.
int Utility::RandomRateValue(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    if (sum == 0) return 0;
    int roll = Random::Range(0, sum);
    for (int i = 0; i < CountOf(weights); ++i) {
        // With weights 1 and 3, a roll of 0 picks index 0 and rolls 1 to 3 pick index 1. A zero
        // weight cannot turn the roll negative, so it is not picked.
        roll -= weights[i];
        if (roll < 0) return i;
    }
    return -1;
}

int Utility::RandomRateValue(const std::vector<std::int16_t>& weights) {
    return RandomRateValue(std::vector<int>(weights.begin(), weights.end()));
}

int Utility::Randi(int maxValue) {
    static std::unordered_set<int> usedValues;
    // Values do not repeat until the set is cleared. The set is shared by calls with different
    // limits; clearing it once it holds more than maxValue entries leaves a free value in range,
    // which the loop below needs to end.
    if (CountOf(usedValues) > maxValue) usedValues.clear();
    while (true) {
        const int value = Random::Range(0, maxValue + 1);
        if (usedValues.insert(value).second) return value;
    }
}

int Utility::UniqueID() {
    static int last = 0;
    return ++last;
}

Handle<SceneObject> Utility::GetGameObjectFromScene(const Handle<Scene>& scene, std::string_view objName) {
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots()) {
        if (root->name == objName) return root;
        if (auto found = root->Find(objName)) return found;
    }
    return nullptr;
}

Handle<SceneObject> Utility::GetGameObjectFromScene(Scenes::SceneId sceneId, std::string_view objName) {
    return GetGameObjectFromScene(DataStore::GetScene(sceneId), objName);
}

Handle<SceneObject> Utility::GetGameObjectFromScene(const std::string& sceneName, std::string_view objName) {
    return GetGameObjectFromScene(DataStore::GetScene(sceneName), objName);
}

Routine Utility::AnimStopWaitCoroutine(Handle<Animator> animator, std::string animName, Callback<> endAction) {
    constexpr double PollSeconds = 0.1;
    while (!animator->IsState(animName)) co_await Seconds(PollSeconds);
    endAction.CallIfSet();
}

// The arguments are taken by value, so the coroutine keeps its own copies while suspended; the
// condition below refers to one of them.
Routine Utility::AnimStopWaitCoroutine(Handle<Animator> animator, Callback<> endAction) {
    co_await NextFrame();
    co_await Until([&] { return animator->NormalizedTime() >= 1; });
    endAction.CallIfSet();
}

Routine Utility::SyncLoading() {
    co_await Until([] { return !DataStore::Loader()->IsLoading(); });
}

}  // namespace MrlApp::Parts
