/*
 * Runs a story comic inside a modal scene. Create packs the request into an argument, OnStart
 * loads the comic tables and builds the QuestComic, and OnFrame drives it until it ends or the
 * player closes it. Both endings meet in _ActionClose, which hands back the tables, the pictures
 * and the earlier music.
 */
#include "quests/ModalComic.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "data/master/GameMasterData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "quests/comic/QuestComic.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalComic);

namespace {

constexpr auto ComicTables = GameMasterData::LoadType::Comic;

}  // namespace

void ModalComic::Create(int groupId, const std::string& title, const SceneArgument::Handler& callback, int sortOrder,
                        bool isAuto) {
    const auto argument = Make<ModalComicArgument>();
    argument->ComicGroupId = groupId;
    argument->Title = title;
    argument->CloseCallback = callback;
    argument->SortOrder = sortOrder;
    argument->IsAuto = isAuto;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

Routine ModalComic::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    if (!GameManager::MasterData->IsLoaded(ComicTables)) GameManager::MasterData->Load(ComicTables);
    // Load may still be running when it returns, so the routine waits for the tables before the
    // comic is built. _ActionClose removes them again, and the next opening reloads them.
    co_await Until([] { return GameManager::MasterData->IsLoaded(ComicTables); });
    _sceneArg = args.As<ModalComicArgument>();
    // Without its argument nothing is built. comicEngin stays null, and the frame and tap handlers
    // pass over it.
    if (!_sceneArg) co_return;
    _sortOrder = _sceneArg->SortOrder;
    CloseCallback = _sceneArg->CloseCallback;
    IsAuto = _sceneArg->IsAuto;
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    if (const auto close = Owner()->Find<Button>("BTN_Close"))
        close->onClick.Add(this, Bind(this, &ModalComic::_ActionClose));
    if (const auto window = Owner()->Find<Button>("Window"))
        window->onClick.Add(this, Bind(this, &ModalComic::OnSendTap));

    comicEngin = Make<QuestComic>(_sceneArg->ComicGroupId, _sceneArg->Title, true, false);
    comicEngin->SetObject(Owner());
    comicEngin->closeCallback = Bind(this, &ModalComic::_ActionClose);
    comicEngin->SetData();
    // The diary gives no title, and an empty ribbon would stand there for nothing.
    if (const auto ribbon = Owner()->Find("TitleRibbon")) ribbon->SetActive(!_sceneArg->Title.empty());
    // Read before a frame can open the comic, so that _ActionClose plays what ran beforehand.
    preBgmNo = GameManager::GetNowBgmNo();
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Modal_Comic, {});
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

void ModalComic::OnFrame() {
    if (!comicEngin || _isClosed) return;
    // Until the comic is ready, each frame asks CheckReady and opens it on the first yes. Updates
    // begin once IsReady holds.
    if (comicEngin->IsReady()) {
        comicEngin->onUpdate();
        // Checked again because the update can end the comic, and OnDestroy clears the pointer.
        if (IsAuto && comicEngin) comicEngin->onMessageNext();
    } else if (comicEngin->CheckReady()) {
        comicEngin->onOpen();
    }
}

void ModalComic::OnSendTap() {
    if (comicEngin) comicEngin->onMessageNext();
}

void ModalComic::_ActionClose() {
    // The close button and the comic's own ending both land here, and the latch lets one of them
    // through.
    if (std::exchange(_isClosed, true)) return;
    CloseCallback.CallIfSet(nullptr);
    // Closed early, the comic still gives its pictures back.
    if (comicEngin) comicEngin->Release();
    GameManager::MasterData->Remove(ComicTables);
    GameManager::PlayBGM(preBgmNo);
    GameManager::SetBackTransBG(false);
    DeleteScene();
}

void ModalComic::OnDestroy() {
    // Cut first, so that a comic still held elsewhere can't call back into a dialog that is gone.
    if (comicEngin) comicEngin->closeCallback = nullptr;
    comicEngin = nullptr;
    CloseCallback = nullptr;
}

}  // namespace MrlApp::Scenes::Quest
