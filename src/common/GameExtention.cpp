/*
 * Searches and walks the object tree, compares floats and trims texts. FindChild and FindChildTag
 * share the recursive FindBy and differ only in the member they compare.
 */
#include "common/GameExtention.h"

namespace Common::GameExtention {

namespace {

constexpr std::string_view DirectorySeparators = "/\\";
constexpr float ZeroTolerance = 0.000001f;
constexpr float EqualTolerance = 1.192093e-7f;
constexpr float RoughTolerance = 0.001f;
constexpr float FullTurn = 6.2831855f;

// Looks through a child's whole subtree before its next sibling, so a deep match under the first
// child wins over a direct second child. The parent itself is not tested.
Handle<SceneObject> FindBy(const SceneObject& parent, std::string SceneObject::* key, std::string_view wanted) {
    for (const Ref<SceneObject>& child : parent.ChildList()) {
        if ((*child).*key == wanted) return child;
        if (auto found = FindBy(*child, key, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

void ClearChildAll(ObjectHandle parent) {
    for (const auto& child : parent->Children()) child->Destroy();
}

Handle<SceneObject> FindChild(ObjectHandle parent, std::string_view findName) {
    return FindBy(*parent, &SceneObject::name, findName);
}

Handle<SceneObject> FindChildEx(ObjectHandle parent, std::string_view findName) { return parent->Find(findName); }

Handle<SceneObject> FindChildTag(ObjectHandle parent, std::string_view findTag) {
    return FindBy(*parent, &SceneObject::tag, findTag);
}

// The search goes on below a match, so nested objects with the tag are passed too, outer before
// inner.
void ExecuteChildTags(ObjectHandle parent, std::string_view findTag,
                      const Callback<void(Handle<SceneObject>)>& action) {
    for (const auto& child : parent->Children()) {
        if (child->tag == findTag) action(child);
        ExecuteChildTags(child, findTag, action);
    }
}

bool ToBoolean(std::string_view num) { return Strings::EqualsIgnoreCase(num, "true") || ConvertToInteger(num) != 0; }

bool IsFloatZero(float value) { return std::abs(value) <= ZeroTolerance; }

bool IsFloatEqual(float value1, float value2) { return std::abs(value1 - value2) <= EqualTolerance; }

bool IsFloatEqualRoughly(float value1, float value2) { return std::abs(value1 - value2) <= RoughTolerance; }

float AngleOnce(Vec2 vector) {
    const float angle = std::atan2(vector.y, vector.x);
    // atan2 gives negative angles below the x axis: (0, -1) yields about -1.571, which becomes
    // 4.712.
    return angle < 0 ? angle + FullTurn : angle;
}

std::string TrimDirectorySeparatorStart(std::string_view path) {
    // For a path of separators alone the search gives npos, and substr would throw; min turns that
    // into the size and so an empty text.
    return std::string(path.substr(std::min(path.find_first_not_of(DirectorySeparators), path.size())));
}

std::string TrimDirectorySeparatorEnd(std::string_view path) {
    const auto last = path.find_last_not_of(DirectorySeparators);
    // For "a/b//" last is 2, so three characters stay: "a/b".
    return last == std::string_view::npos ? "" : std::string(path.substr(0, last + 1));
}

std::string ReplaceFirst(std::string_view self, std::string_view oldValue, std::string_view newValue) {
    std::string text(self);
    const auto at = text.find(oldValue);
    // An empty oldValue is found at 0, so newValue is then put in front.
    return at == std::string::npos ? text : text.replace(at, oldValue.size(), newValue);
}

}  // namespace Common::GameExtention
