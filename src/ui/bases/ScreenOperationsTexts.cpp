// Texts, times and the player's data.

#include <charconv>

#include "common/loader/LoadUnit.h"
#include "core/GameManager.h"
#include "data/DataTypeValue.h"
#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "platform/ui/Text.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Explore {

using Common::Loader::LoadUnit;

namespace {

// Loads text files, looks texts up by number, fills their placeholders and reads times and items
// for display. LoadTextUnit notes a file name in a slot of LoadFileName, and GetGameText reads the
// slot back, so a screen's own texts appear only after their file has been loaded into that slot.
// The SetTextMesh overloads turn their value into a string and their names into an object, then
// meet in the static one. WaitFor takes its unit by value because the coroutine outlives the call
// that starts it, and ends at once for null.
Routine WaitFor(Ref<LoadUnit> unit) {
    co_await Until([&] { return !unit || unit->IsDone(); });
}

}  // namespace

Ref<LoadUnit> ScreenOperations::LoadTextUnit(const std::string& fileName, int no) {
    // The common file takes no slot, since GetGameText falls back to it anyway. A number outside
    // the slots, such as 3 of three, still loads the file but leaves it unremembered. The slot is
    // written even when the file is loaded already and the result is null.
    if (fileName != TextLabel::FILE_COMMON && no >= 0 && no < CountOf(LoadFileName)) LoadFileName[no] = fileName;
    return GameManager::GameText->Load(fileName);
}

Routine ScreenOperations::GetTextUnitData(const std::string& fileName, int no) {
    // Not a coroutine itself: the load starts and the slot is filled at the call, before the
    // routine is awaited, so fileName need not live on.
    return WaitFor(LoadTextUnit(fileName, no));
}

std::string ScreenOperations::GetGameText(int textKeyNo, int no) const {
    const bool isSlot = no >= 0 && no < CountOf(LoadFileName);
    const Ref<TextList> texts = isSlot ? GameManager::GameText->GetTextList(LoadFileName[no]) : nullptr;
    // A key that the slot's file lacks falls through to the common file, as does a slot whose file
    // has no list.
    if (texts && texts->Texts.contains(textKeyNo)) return texts->Get(textKeyNo);
    return GameManager::GameText->GetText(TextLabel::FILE_COMMON, textKeyNo);
}

void ScreenOperations::RemoveGameText(const std::string& fileName) {
    if (!GameManager::GameText->IsLoaded(fileName)) return;
    GameManager::GameText->Remove(fileName);
    // Compares with a copy because fileName may refer to a slot. With "a" in the first and third
    // slots, emptying the first would otherwise change the value searched for and miss the third.
    std::ranges::replace(LoadFileName, std::string(fileName), std::string());
}

void ScreenOperations::RemoveGameTextAll() {
    // The names are moved out first, since RemoveGameText writes to LoadFileName. It stays with no
    // entries, so later loads are not remembered and GetGameText uses the common file.
    for (const std::string& fileName : std::exchange(LoadFileName, {})) {
        if (fileName != TextLabel::FILE_COMMON) RemoveGameText(fileName);
    }
}

bool ScreenOperations::SetTextMesh(const Handle<SceneObject>& obj, const std::string& text) {
    const Handle<Text> component = obj ? obj->GetComponent<Text>() : nullptr;
    if (component) component->SetText(text);
    return static_cast<bool>(component);
}

bool ScreenOperations::SetTextMesh(Name itemName, const std::string& text, const Below& parent) const {
    return SetTextMesh(GetGameObject(itemName, parent), text);
}

bool ScreenOperations::SetTextMesh(Name itemName, const std::string& text, Name parentName, const Below& top) const {
    return SetTextMesh(GetGameObject(itemName, parentName, top), text);
}

bool ScreenOperations::SetTextMesh(Name itemName, int num, const Below& parent) const {
    return SetTextMesh(itemName, std::to_string(num), parent);
}

bool ScreenOperations::SetTextMesh(Name itemName, float num, const Below& parent) const {
    return SetTextMesh(itemName, Format::Float(num), parent);
}

bool ScreenOperations::SetTextMeshColor(Name itemName, Color color, const Below& parent) const {
    const Handle<Text> text = GetTextComponent(itemName, parent);
    if (text) text->color = color;
    return static_cast<bool>(text);
}

std::string ScreenOperations::ReplaceText(Name baseText, Name setText, Name replaceText) {
    return Strings::Replace(baseText, replaceText, setText);
}

std::string ScreenOperations::ReplaceTextNum(Name baseText, const Format::Argument& textNum) {
    return Strings::Replace(baseText, "#num#", textNum.Text({}));
}

std::string ScreenOperations::ReplaceTextMinMax(Name baseText, const Format::Argument& textMin,
                                                const Format::Argument& textMax) {
    // The minimum goes in first, so a "#max#" inside its text would be replaced too.
    return Strings::Replace(Strings::Replace(baseText, "#min#", textMin.Text({})), "#max#", textMax.Text({}));
}

std::string ScreenOperations::ReplaceTextNumMax(Name baseText, int textMin, int textMax) {
    // textMin fills "#num#", not "#min#": "#num#/#max#" with 3 and 10 gives "3/10".
    return Strings::Replace(ReplaceTextNum(baseText, textMin), "#max#", std::to_string(textMax));
}

std::string ScreenOperations::ReplaceTextName(Name baseText, Name textName) {
    return Strings::Replace(baseText, "#name#", textName);
}

std::string ScreenOperations::ReplaceTextNumAddx(Name baseText, int textNum, DataType type) {
    const bool isAmount = type == DataType::Deny || type == DataType::FriendShip;
    // With 500, "x#num#" becomes "500" for an amount and "x500" otherwise. An amount's text must
    // contain the "x", as a bare "#num#" is not matched.
    return Strings::Replace(baseText, isAmount ? "x#num#" : "#num#", std::to_string(textNum));
}

int ScreenOperations::GetNameToIndex(std::string name, int max) {
    // Without a dot, find gives npos, which passes the test, and substr keeps the whole name.
    if (const std::size_t dot = name.find('.'); dot > 0) name = name.substr(0, dot);
    // Cuts after the first underscore. Without one, npos + 1 wraps to 0 and the whole name is
    // used.
    const std::string part = name.substr(name.find('_') + 1);
    int index = -1;
    // Decimal is tried first, so "10" is index 9 and not a hexadecimal number.
    if (const auto decimal = Strings::ParseInt(part)) {
        index = *decimal - 1;
    } else if (std::from_chars(part.data(), part.data() + part.size(), index, 16).ec == std::errc()) {
        index -= 0xa;
    }
    return index >= 0 && index < max ? index : 0;
}

std::string ScreenOperations::GetTimeString(std::int64_t unixTime, Name formatString) {
    return GetTimeFromUnixTime(unixTime).Format(formatString);
}

std::string ScreenOperations::GetCountDownTimeString(std::int64_t unixTime, bool isDay, int hourLen, bool isHourZero) {
    return Utility::GetRemainingTime(Utility::CalcRemainingTime(unixTime), isDay, hourLen, isHourZero);
}

Ref<UserProfile> ScreenOperations::GetUserProfile() { return GameManager::UserData->Profile; }

Ref<UserFarmItem> ScreenOperations::GetUserFarmItemFromId(int id) {
    return GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(id);
}

int ScreenOperations::GetItemQuantitiy(int id) { return GameManager::UserData->Farm->GetWarehouseItemHaveNum(id); }

std::string ScreenOperations::GetItemName(const DataTypeValue& item) {
    // The value of any other type is an amount or an id of another table.
    const Ref<UserFarmItem> owned = item.type == DataType::Farm ? GetUserFarmItemFromId(item.value) : nullptr;
    // Also reached for a farm item that the player does not own. The result is used unchecked, so
    // type and value must name an existing entry.
    return owned ? owned->Name() : Utility::GetUtilityItemData(item.type, item.value)->Name;
}

}  // namespace MrlApp::Scenes::Explore
