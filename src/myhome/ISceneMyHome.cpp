/*
 * Provides what the tabs and pages of a screen share: the loaded templates and texts, one
 * thumbnail manager and a counted touch block. LoadResources fills the templates before GetPrefab
 * can hand them out, and ReleaseResources drops everything again.
 */
#include "myhome/ISceneMyHome.h"

#include "common/loader/LoadUnit.h"
#include "data/GameText.h"
#include "myhome/Conf.h"
#include "platform/scene/Template.h"
#include "ui/LoadTemplate.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::MyHome {

void ISceneMyHome::SetTouchDisable(bool isDisable) {
    _touchDisableCount = std::max(_touchDisableCount + (isDisable ? 1 : -1), 0);
    // The block exists exactly while the count is above zero, so nested callers share one and only
    // the last release lifts it.
    if (!TouchDisable()) {
        _touchBlock.reset();
    } else if (!_touchBlock) {
        _touchBlock.emplace();
    }
}

const Ref<ThumbnailManager>& ISceneMyHome::Thumbnail() {
    // Made on first use, so a screen without thumbnails has none to dispose of.
    if (!_thumbnailMgr) _thumbnailMgr = Make<ThumbnailManager>();
    return _thumbnailMgr;
}

std::string ISceneMyHome::GetText(int textId) const {
    return GameManager::GameText->GetText(TextLabel::FILE_MYHOME, textId);
}

Routine ISceneMyHome::LoadResources(Ref<Component> screen, std::vector<PrefabNo> prefabNos) {
    auto& prefabs = dynamic_cast<ISceneMyHome&>(*screen)._prefabs;
    const auto keepAs = [&](PrefabNo no) {
        return Bind(screen, [&prefabs, no](Ref<Template> prefab) { prefabs[no] = prefab; });
    };

    // The text load is started before the templates and awaited after them, so they overlap. A
    // null result leaves nothing to wait for.
    const auto texts = GameManager::GameText->Load(TextLabel::FILE_MYHOME);
    std::vector<Ref<Job>> loads;
    for (const PrefabNo no : prefabNos)
        loads.push_back(StartRoutine(
            screen, LoadTemplate(Conf::PrefabsAssetBundleName, Conf::PrefabNames.at(ToInt(no)), keepAs(no))));
    // The templates load side by side, and this waits for each of them in turn.
    for (const auto& load : loads) co_await load;
    if (texts) co_await texts->Wait();
    co_await ItemThumbnail00::LoadPrefab(keepAs(PrefabNo::CommonItemThumbnail));
}

void ISceneMyHome::ReleaseResources() {
    if (GameManager::GameText) GameManager::GameText->Remove(TextLabel::FILE_MYHOME);
    if (_thumbnailMgr) _thumbnailMgr->Dispose();
    _prefabs.clear();
    _touchDisableCount = 0;
    _touchBlock.reset();
}

}  // namespace MrlApp::Scenes::MyHome
