/*
 * Carries the player from the title through login, download and start-up load in one coroutine,
 * _Update, which SetUp starts. It first readies the loader, then asks about new bundles if there
 * are some; a refusal ends the dialog there, before the start-up load. Otherwise the bundles are
 * fetched, the OK button is waited for and the load runs. Both ways out go through _End, which
 * reports the result and removes the scene.
 */
#include "title/download/ModalTitleUIDownload.h"

#include "actions/AccountActions.h"
#include "common/Localize.h"
#include "common/loader/LoadManager.h"
#include "common/loader/LoaderMain.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/scenes/SceneInit.h"
#include "data/UISortOrder.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserVersion.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "texts/Title.h"
#include "title/download/ModalTitleUIDownloadConfirm00.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUIDownload);

using Init::SceneInit;

namespace {

// Most loads running at once: of 40 bundles, 16 start on the first pass and the others follow as
// places come free.
constexpr int MaxInFlight = 16;
constexpr int ConfirmOrder = UISortOrder::DownloadConfirm;
constexpr auto Figure = "IMG_piyo";
constexpr auto OkButton = "BTN_OK";

// A bundle on its way into the cache.
struct LoadItem {
    std::string assetBundleName;
    Ref<LoadOperation> operation;
};

// Called after a finished download and again as the load begins, so that the version is also saved
// when there was nothing to download.
void RecordDataVersion() {
    const auto version = GameManager::UserData->Version;
    version->Update(GameManager::DataVersion);
    GameUserData::SaveVersion(version);
}

}  // namespace

Routine ModalTitleUIDownload::SetUp() {
    _SetProgress(0);
    const auto okButton = Require(OkButton);
    // The tap only hides the button; _FinishDownload watches for that and goes on. It stays hidden
    // until the download is done.
    OnClick(OkButton, DecideSound, [okButton] { okButton->SetActive(false); });
    okButton->SetActive(false);
    // Started as a routine of its own, so SetUp returns at once instead of lasting as long as the
    // download.
    StartRoutine(this, _Update());
    return {};
}

Routine ModalTitleUIDownload::_Update() {
    co_await _Prepare();
    if (const auto manager = GameManager::Loader()->Manager(); manager->IsNewDownloadItems()) {
        const auto answer = UI::UIUtility::CreateWaitProcedure();
        ModalTitleUIDownloadConfirm00::Create(answer->EndInt(), ConfirmOrder);
        co_await answer;
        if (answer->IntArgument() != ModalTitleUIDownloadConfirm00::Yes) {
            // The title comes back with a word on what was put off, where it came back without one.
            UI::UICommonMessage::Create(Localize("ダウンロードはまだです。タップして遊ぶときに、もう一度たずねます。"),
                                        {}, UISortOrder::MessageOnModal);
            // Leaving here skips RecordDataVersion, so a declined download does not mark the new
            // version as the user's.
            co_return _End(Result::Cancel);
        }
        co_await _Download(manager->NewDownloadList());
        co_await _FinishDownload();
    }
    co_await _Load();
    _End(Result::Ok);
}

// A failed login is noticed, and reported, by the start-up load.
Routine ModalTitleUIDownload::_Prepare() {
    _SetStatus(Localize("準備中です。しばらくお待ちください"));
    co_await NextFrame();
    const auto loader = GameManager::Loader();
    co_await Until([&] { return loader->IsValidUrl; });
    if (!GameManager::UserData->Account->IsLogin()) co_await Make<ActionLogin>()->ASyncExecute();
    loader->ResetInitializeWaiting();
    co_await loader->Ready();
}

// The list is taken by value: the coroutine keeps its own copy, and `next` stays valid across the
// frames it waits.
Routine ModalTitleUIDownload::_Download(std::vector<std::string> names) {
    _SetStatus(TitleText(TextLabel::TITLE_DATADOWNLOADING));
    const auto loader = GameManager::Loader();
    std::vector<LoadItem> inFlight;
    auto next = names.begin();
    // An empty list skips the loop altogether, so the division by names.size() below never meets a
    // zero.
    for (int doneCount = 0; doneCount < CountOf(names);) {
        for (; CountOf(inFlight) < MaxInFlight && next != names.end(); ++next) {
            inFlight.push_back({*next, loader->LoadResourceOnly(*next)});
        }
        co_await NextFrame();
        float underWay = 0;
        // The list is emptied into a temporary and the unfinished loads are put back, so nothing
        // is erased from a list being walked. The places freed are filled on the next pass.
        for (const LoadItem& item : std::exchange(inFlight, {})) {
            if (item.operation->IsDone()) {
                loader->UnloadResource(item.assetBundleName);
                ++doneCount;
            } else {
                underWay += item.operation->Progress();
                inFlight.push_back(item);
            }
        }
        // Unfinished loads count by their share: with 20 names, 5 done and the running ones adding
        // up to 3, the gauge stands at 8 / 20 = 0.4.
        _SetProgress((static_cast<float>(doneCount) + underWay) / static_cast<float>(names.size()));
    }
}

Routine ModalTitleUIDownload::_FinishDownload() {
    _SetStatus(TitleText(TextLabel::TITLE_DATADOWNLOAD_RESULT));
    _SetProgress(1);
    // Awaited before the version is recorded, so the record is written only once the loader has
    // closed the download.
    co_await GameManager::Loader()->Manager()->NewDownloadEnd();
    RecordDataVersion();
    Require<Animator>(Figure)->SetTrigger("finish");
    const auto okButton = Require(OkButton);
    okButton->SetActive(true);
    co_await Until([&] { return !okButton->IsActiveSelf(); });
}

Routine ModalTitleUIDownload::_Load() {
    RecordDataVersion();
    _SetStatus(TitleText(TextLabel::TITLE_DATALOADING));
    // Hiding the figure takes it back to its first animation.
    Require(Figure)->SetActive(false);
    _SetProgress(0);
    co_await NextFrame();
    Require(Figure)->SetActive(true);

    // After an account link from inside the game the flag is still set, for the previous account.
    SceneInit::ResetInit();
    // Runs beside this coroutine, which meanwhile copies its progress to the gauge each frame. The
    // reset has to come first, or a flag still set would end the loop at once.
    StartRoutine(this, SceneInit::Initialize());
    while (!SceneInit::IsInitialize) {
        _SetProgress(SceneInit::Progress);
        co_await NextFrame();
    }
}

void ModalTitleUIDownload::_End(Result result) {
    // The callback is called before the scene that holds its argument is deleted.
    _sceneArg->CloseCallback.CallIfSet(ToInt(result));
    DeleteScene();
}

void ModalTitleUIDownload::_SetStatus(std::string text) { Require<Text>("TX_text")->SetText(std::move(text)); }

void ModalTitleUIDownload::_SetProgress(float progress) {
    // Clamped first, so gauge and text agree and stay within 0 and 100: 0.5 shows as 50.00%, 1.2
    // as 100.00%.
    progress = Clamp01(progress);
    Require<Slider>("gauge")->SetValue(progress);
    Require<Text>("TX_progress")->SetText(fmt::format("{:.2f}%", progress * 100));
}

}  // namespace MrlApp::Scenes::Title
