#pragma once

#include <stdexcept>

#include "common/Prelude.h"

// Small operations on objects, numbers, lists and texts that every folder uses.
namespace Common::GameExtention {

using ObjectHandle = const Handle<SceneObject>&;

// ---- Placement: each changes only the components it names

void SetPositionX(ObjectHandle object, float x);
void SetPositionY(ObjectHandle object, float y);
void SetPositionZ(ObjectHandle object, float z);
void SetPositionXY(ObjectHandle object, float x, float y);
void AddPositionX(ObjectHandle object, float x);
void AddPositionY(ObjectHandle object, float y);
void AddPositionZ(ObjectHandle object, float z);

void SetLocalPositionX(ObjectHandle object, float x);
void SetLocalPositionY(ObjectHandle object, float y);
void SetLocalPositionZ(ObjectHandle object, float z);
void SetLocalPositionXY(ObjectHandle object, float x, float y);
void SetLocalPosition(ObjectHandle object, float x, float y, float z);
void AddLocalPositionX(ObjectHandle object, float x);
void AddLocalPositionY(ObjectHandle object, float y);
void AddLocalPositionZ(ObjectHandle object, float z);
void AddLocalPositionXY(ObjectHandle object, float x, float y);
void AddLocalPosition(ObjectHandle object, float x, float y, float z);

void SetEulerAngle(ObjectHandle object, float x, float y, float z);
void SetEulerAngleX(ObjectHandle object, float x);
void SetEulerAngleY(ObjectHandle object, float y);
void SetEulerAngleZ(ObjectHandle object, float z);
void AddEulerAngleX(ObjectHandle object, float x);
void AddEulerAngleY(ObjectHandle object, float y);
void AddEulerAngleZ(ObjectHandle object, float z);

void SetLocalEulerAngle(ObjectHandle object, float x, float y, float z);
void SetLocalEulerAngleX(ObjectHandle object, float x);
void SetLocalEulerAngleY(ObjectHandle object, float y);
void SetLocalEulerAngleZ(ObjectHandle object, float z);
void AddLocalEulerAngleX(ObjectHandle object, float x);
void AddLocalEulerAngleY(ObjectHandle object, float y);
void AddLocalEulerAngleZ(ObjectHandle object, float z);

void SetLocalScaleX(ObjectHandle object, float x);
void SetLocalScaleY(ObjectHandle object, float y);
void SetLocalScaleZ(ObjectHandle object, float z);
void SetLocalScaleXY(ObjectHandle object, float x, float y);
void AddLocalScaleX(ObjectHandle object, float x);
void AddLocalScaleY(ObjectHandle object, float y);
void AddLocalScaleZ(ObjectHandle object, float z);

// The other side of the size request becomes the laid-out one.
void SetSizeWidth(ObjectHandle rect, float width);
void SetSizeHeight(ObjectHandle rect, float height);

// ---- Hierarchy: searches go depth first, include inactive objects, and give null for a miss

void ClearChildAll(ObjectHandle parent);
// By a name, in which "/" is an ordinary character.
Handle<SceneObject> FindChild(ObjectHandle parent, std::string_view findName);
// By a path, as SceneObject::Find.
Handle<SceneObject> FindChildEx(ObjectHandle parent, std::string_view findName);
Handle<SceneObject> FindChildTag(ObjectHandle parent, std::string_view findTag);
void ExecuteChildTags(ObjectHandle parent, std::string_view findTag, const Callback<void(Handle<SceneObject>)>& action);

template <class T>
Handle<T> GetFindChildAndComponent(ObjectHandle parent, std::string_view findName) {
    const auto found = FindChild(parent, findName);
    return found ? found->GetComponent<T>() : nullptr;
}

template <class T>
Handle<T> GetFindChildAndComponentEx(ObjectHandle parent, std::string_view findName) {
    return parent->Find<T>(findName);
}

// ---- Numbers

template <NamedEnum E>
bool IsEnumDefined(int num) {
    return EnumInfo::Of<E>().Find(num) != nullptr;
}

// 0 for a text that is no 32-bit number. Throws std::overflow_error for one that does not fit T.
template <std::integral T = int>
T ConvertToInteger(std::string_view value) {
    const int number = Strings::ParseInt(value).value_or(0);
    if (!std::in_range<T>(number)) throw std::overflow_error(fmt::format("{} does not fit its type", number));
    return static_cast<T>(number);
}

constexpr bool ToBoolean(std::int64_t num) { return num != 0; }
// "true" in any case, or a number other than 0.
bool ToBoolean(std::string_view num);

// Within 0.000001, 1.192093e-7 and 0.001.
bool IsFloatZero(float value);
bool IsFloatEqual(float value1, float value2);
bool IsFloatEqualRoughly(float value1, float value2);

// All zero when they only touch.
inline Rect GetIntersectRect(const Rect& rect1, const Rect& rect2) { return rect1.Intersection(rect2); }
// Radians from the positive x axis, from 0 up to a full turn.
float AngleOnce(Vec2 vector);

// ---- Lists. An action takes (item) or (index, item), and gets a copy, so it may change the list.

template <class List, class Action>
void CallWithItem(List& list, int index, Action& action) {
    auto item = list.at(index);
    if constexpr (std::is_invocable_v<Action&, int, decltype(item)&>) {
        action(index, item);
    } else {
        action(item);
    }
}

template <class List, class Action>
void Foreach(List&& list, Action action) {
    for (int i = 0; i < CountOf(list); ++i) CallWithItem(list, i, action);
}

// From the last item down, so the action may remove the current one.
template <class List, class Action>
void ForeachR(List&& list, Action action) {
    for (int i = CountOf(list) - 1; i >= 0; --i) CallWithItem(list, i, action);
}

// These two stop when the predicate answers false.
template <class List, class Predicate>
void ForeachB(List&& list, Predicate predicate) {
    for (auto item : list) {
        if (!predicate(item)) return;
    }
}

template <class List, class Predicate>
void ForeachRB(List&& list, Predicate predicate) {
    for (int i = CountOf(list) - 1; i >= 0; --i) {
        auto item = list.at(i);
        if (!predicate(item)) return;
    }
}

// Null or 0 for an empty list.
template <class T>
T RandomElement(const std::vector<T>& items) {
    return items.empty() ? T{} : items[Random::Range(0, CountOf(items))];
}

template <class T>
std::vector<T> Shuffle(std::vector<T> items) {
    for (int i = CountOf(items) - 1; i > 0; --i) std::swap(items[i], items[Random::Range(0, i + 1)]);
    return items;
}

template <class List1, class List2>
bool IsMatchTableElementExist(const List1& table1, const List2& table2) {
    return std::find_first_of(table1.begin(), table1.end(), table2.begin(), table2.end()) != table1.end();
}

// ---- Texts and callbacks

std::string TrimDirectorySeparatorStart(std::string_view path);
std::string TrimDirectorySeparatorEnd(std::string_view path);
std::string ReplaceFirst(std::string_view self, std::string_view oldValue, std::string_view newValue);
inline int GetNum(const AnyListeners& callback) { return callback.Count(); }

}  // namespace Common::GameExtention

namespace MrlApp {
namespace GameExtention = ::Common::GameExtention;
}  // namespace MrlApp
