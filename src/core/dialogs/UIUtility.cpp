/*
 * Suspends a routine until a dialog or a fade reports back, and fills a before/after view with a
 * currency's icon and amounts. A wait handle starts out waiting; each of its callbacks ends the
 * wait, two of them keeping what they were given. The view code switches icons by a table of child
 * names that also holds each currency's cap.
 */
#include "core/dialogs/UIUtility.h"

#include "data/rules/Utility.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

namespace {

struct DataTypeAndName {
    DataType type;
    const char* name;
    // Passed to Utility::GetNumString as the cap for an amount of this type.
    int maxValue;
};

constexpr DataTypeAndName BeforeAfterIconNames[] = {
    {DataType::Deny, "IMG_Icon_Denny", 99'999'999},  {DataType::Jewel, "IMG_Icon_Stone", 99'999},
    {DataType::Point, "IMG_Icon_Point", 99'999'999}, {DataType::Stone, "IMG_guild_ticket", 99'999'999},
    {DataType::Piyocube, "IMG_piyocubeiIcon", 999},  {DataType::PinkPiyocube, "IMG_pinkcubeiIcon", 999},
    {DataType::Rp, "IMG_icon_RP", 99'999},
};

}  // namespace

Routine UIUtility::WaitProcedure::Wait() {
    co_await Until([this] { return IsDone(); });
}

void UIUtility::WaitProcedure::Reset() {
    // Results go along with the flag, so a reused handle can't hand out what an earlier wait
    // received. Without a Reset it still counts as done, and the next wait would end at once.
    _argument = nullptr;
    _intArgument.reset();
    _isWait = true;
}

void UIUtility::WaitProcedure::CallbackEndModal(Ref<SceneArgument> arg) {
    // The argument holds this handle's callback, which has now served.
    if (arg && arg->CallbackEnd == EndModal()) arg->CallbackEnd = nullptr;
    // Stored before the flag drops, so whoever sees IsDone also finds the argument.
    _argument = std::move(arg);
    _isWait = false;
}

void UIUtility::WaitProcedure::CallbackEndInt(int arg) {
    _intArgument = arg;
    _isWait = false;
}

void UIUtility::SetBeforeAfterParams(const Handle<SceneObject>& parentObj, DataType type, int beforeNum, int afterNum) {
    const Handle<SceneObject> view = parentObj->Find("before_after");
    if (!view) return;
    SetBeforeAfterOneParams(view->Require("before"), type, beforeNum);
    SetBeforeAfterOneParams(view->Require("after"), type, afterNum);
}

void UIUtility::SetBeforeAfterOneParams(const Handle<SceneObject>& obj, DataType type, int num) {
    int cap = 0;
    // Runs through the whole table even after a match, because the other currencies' icons must be
    // switched off. For Point, IMG_Icon_Point goes on, the rest go off and the cap becomes
    // 99,999,999.
    for (const DataTypeAndName& row : BeforeAfterIconNames) {
        const Handle<SceneObject> icon = obj->Find(row.name);
        // A view needn't have an icon for every currency. The cap is read only from a row whose
        // icon exists; otherwise it stays 0.
        if (!icon) continue;
        icon->SetActive(row.type == type);
        if (row.type == type) cap = row.maxValue;
    }
    obj->Require<Text>("TX_num")->SetText(Utility::GetNumString(num, cap, true, obj->Find("IMG_overflow_plus")));
}

}  // namespace MrlApp::Parts::UI
