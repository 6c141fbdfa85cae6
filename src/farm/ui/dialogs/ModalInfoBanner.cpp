/*
 * Shows a downloaded picture with two ways to close it and a details button. Create packs the
 * notice into the argument, and OnStart keeps it as _info, which supplies the image path and later
 * decides where the details button leads. Each press ends by deleting the scene.
 */
#include "farm/ui/dialogs/ModalInfoBanner.h"

#include "common/loader/LoadConfig.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "farm/world/SceneFarm.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalInfoBanner);

namespace {

constexpr int SortOrder = UISortOrder::ItemGetModal;
// Any other type advertises the quests.
constexpr int AlchemyInfoType = 1;

}  // namespace

void ModalInfoBanner::Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalInfoBannerArgment>();
    argument->Data = notice;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalInfoBanner>(argument);
}

Routine ModalInfoBanner::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalInfoBannerArgment>();
    if (!argument) co_return;
    _info = argument->Data.As<UserNoticeInfo>();
    // The path is relative to the download address. The load is not awaited, so the dialog does
    // not wait for the picture.
    DownloadImage::LoadImage(Require<RawImage>("RIMG_Banner"), LoadConfig::DownloadURL + _info->path);
    SetUICanvas(CanvasName, SortOrder)->SetActive(true);

    const auto add = [this](std::string_view name, Routine (ModalInfoBanner::*press)(), MrlSE sound) {
        _clickEvents->AddClick(0, Require<Button>(name), Bind(this, press), {}, {}, sound);
    };
    // Two separate buttons whose names differ only in case; both close, each with its own sound.
    add("BTN_close", &ModalInfoBanner::_OnClose, MrlSE::se0001);
    add("BTN_Close", &ModalInfoBanner::_OnClose, MrlSE::se0002);
    add("BTN_details", &ModalInfoBanner::_OnDetails, MrlSE::se0001);
}

Routine ModalInfoBanner::_OnClose() {
    co_await NextFrame();
    DeleteScene();
}

Routine ModalInfoBanner::_OnDetails() {
    // Without a farm there is nowhere to go, and the press simply closes the banner.
    if (const auto farm = SceneFarm::GetFarmManager()) {
        const Ref<FarmFunction> function = farm->FarmFunction;
        co_await (_info->infoType == AlchemyInfoType ? function->StartOpenRenkin() : function->StartOpenQuest());
    }
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
