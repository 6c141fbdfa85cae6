/*
 * Shows the name, text, turn and icon of one status in a modal scene of its own. Create packs the
 * data and the callback into an argument and loads the scene with it; OnStart picks the argument
 * up and fills the layout once. The layout holds an object for each icon, so choosing one means
 * switching it on and the rest off. Both buttons end alike: the callback runs, then the scene is
 * deleted.
 */
#include "items/dialogs/ModalOtomoStatusInfo.h"

#include "platform/ui/Canvas.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalOtomoStatusInfo);

namespace {

// An entry's place in these tables is the status number less the start of its range, so reordering
// a table changes which icon a status gets.
constexpr std::array<std::string_view, 6> IconNamePram{"attack_up",  "attack_down", "guard_up",
                                                       "guard_down", "speed_up",    "speed_down"};
constexpr std::array<std::string_view, 6> IconNamePramSp{"sp_attack_up",  "sp_attack_down", "sp_guard_up",
                                                         "sp_guard_down", "sp_speed_up",    "sp_speed_down"};
constexpr std::array<std::string_view, 4> IconNameBuff{"state01_1", "state02_1", "state03_1", "state01_2"};
// From a good condition, which has none.
constexpr std::array<std::string_view, 11> IconNameBad{"",          "state04_1", "state04_4", "state04_2",
                                                       "state04_3", "state04_5", "state04_6", "",
                                                       "state04_7", "state04_8", "state04_9"};

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int index) {
    // A number outside the table becomes an empty name, so callers need no bounds check of their
    // own.
    return index >= 0 && index < static_cast<int>(N) ? table[index] : std::string_view();
}

}  // namespace

void ModalOtomoStatusInfo::Create(const OtomoStatusInfo& info, const Callback<>& action, int sortOrder) {
    const auto argument = Make<ModalOtomoStatusInfoArgument>();
    argument->Info = info;
    argument->ActionEnd = action;
    argument->SortOrder = sortOrder;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
}

std::string_view ModalOtomoStatusInfo::IconOf(int no) {
    // Negative numbers pass this test too and come back empty from At.
    if (no < TouchSpNo) return At(IconNamePram, no);
    if (no <= TouchSpNoMax) return At(IconNamePramSp, no - TouchSpNo);
    if (no >= TouchBuffNo && no <= TouchBuffNoMax) return At(IconNameBuff, no - TouchBuffNo);
    // Number 33 gives index 33 - 30 = 3, "state04_2"; number 30 lands on the empty first entry.
    if (no >= TouchBadNo && no <= TouchBadNoMax) return At(IconNameBad, no - TouchBadNo);
    return {};
}

std::vector<std::string_view> ModalOtomoStatusInfo::AllIcons() {
    std::vector<std::string_view> all;
    const auto add = [&all](const auto& table) {
        // Empty entries stand for no object, and SetInfoData looks up each name listed here.
        std::ranges::copy_if(table, std::back_inserter(all), [](std::string_view name) { return !name.empty(); });
    };
    add(IconNamePram);
    add(IconNamePramSp);
    add(IconNameBuff);
    add(IconNameBad);
    return all;
}

Routine ModalOtomoStatusInfo::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalOtomoStatusInfoArgument>();
    if (!_argument) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, _argument->SortOrder);
    SetPushButon(BtnNameOk, Bind(this, &ModalOtomoStatusInfo::BtnFuncOk), CanvasName);
    SetPushButon(BtnNameClose, Bind(this, &ModalOtomoStatusInfo::BtnFuncClose), CanvasName);
    SetInfoData();
}

bool ModalOtomoStatusInfo::SetInfoData() {
    const OtomoStatusInfo& info = _argument->Info;
    SetTextMesh(TextNameName, info.name, CanvasName);
    SetTextMesh(TextNameInfo, info.text, CanvasName);
    SetTextMesh(TextNameTrun, info.turn, CanvasName);
    SetTextMesh(TextNameBtn, "OK", BtnNameOk, CanvasName);
    const std::string_view shown = IconOf(info.no);
    // Without a matching icon this switches all of them off.
    for (const std::string_view icon : AllIcons()) SetActiveObject(icon, icon == shown, CanvasName);
    // Both button handlers return at once unless pushing is enabled.
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
    return true;
}

void ModalOtomoStatusInfo::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_ThisModalClose();
}

void ModalOtomoStatusInfo::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_ThisModalClose();
}

void ModalOtomoStatusInfo::EndFunc_ThisModalClose() {
    // The argument holds the callback, so it is used before the scene goes.
    _argument->ActionEnd.CallIfSet();
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
