/*
 * Plays a scripted comic: SetData turns its rows into pages, then onUpdate walks through them with
 * the step counter m_count. SetObject has to come before SetData, because picture entries are
 * matched against the stage positions it collects; onOpen then starts the play. Pages and balloons
 * write the wanted state, face and turn into the VillagerData of a position, and its update
 * carries them out through MovieClipObject, which runs the tweens. The flag isTweenPlaying holds
 * back the message text and isPlaying each picture until their tweens end. After the last page
 * _onClose releases the resources and calls the close callback.
 */
#include "quests/comic/QuestComic.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "common/tween/TweenValue.h"
#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/master/Quest.h"
#include "data/rules/Utility.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

using Common::Utility::Tween::TweenValue;

namespace {

// Every tween of that name on the object or below, given the end callback once, forward or back. The count.
int StartNamedTweens(const Handle<SceneObject>& object, const std::string& name, bool isReverse,
                     const Callback<>& end) {
    if (!object) return 0;
    int started = 0;
    for (const auto& tween : object->GetComponentsInChildren<TweenValue>(true)) {
        if (tween->tweenName != name) continue;
        // Taking the callback off before adding it keeps one registration on a tween that is
        // started many times, such as a picture's fade.
        tween->RemoveCompleteCallBack(end);
        tween->AddCompleteCallBack(end);
        isReverse ? tween->StartReverseTween() : tween->StartTween();
        ++started;
    }
    return started;
}

std::string ItemNameOf(int itemId) {
    const auto item = Utility::GetItemData(itemId);
    if (!item) throw DataError(fmt::format("comic: there is no item {}", itemId));
    return item->Info.CommonName();
}

// The id is looked up in FarmResources, whereas ItemNameOf goes through GetItemData, so the id of
// a picture entry counts in that table. An unknown id throws DataError.
std::string ResourceThumbnail(int resourceId) {
    const auto resource = GameManager::MasterData->FarmResources->GetItem(resourceId);
    if (!resource) throw DataError(fmt::format("comic: there is no picture {}", resourceId));
    return resource->thumbnail;
}

}  // namespace

// ---- A picture on the stage

MovieClipObject::MovieClipObject(std::string linkName, Ref<CharacterLoadManager> loadManager, int pos,
                                 Handle<Image> image, Handle<RawImage> rawImage)
    : LnkName(linkName),
      SwfName(std::move(linkName)),
      LoadManager(std::move(loadManager)),
      m_pos(pos),
      mImage(std::move(image)),
      mRawImage(std::move(rawImage)) {}

Handle<SceneObject> MovieClipObject::StageObject() const {
    if (mImage) return mImage->Owner();
    return mRawImage ? mRawImage->Owner()->Parent() : nullptr;
}

// Two tween names serve four states: "default" is "grayOut" run backwards, and "fadeIn" is "fade"
// run backwards. Asking again for the state last asked for does nothing.
void MovieClipObject::SetState(const std::string& next) {
    const auto stage = StageObject();
    if (!stage || next == mNextState) return;
    // Balloons also set states for positions that only a later page places, whose object is still
    // inactive. For those only a fade-in goes through; anything else is dropped with isPlaying
    // untouched, so VillagerData::update is not held up.
    if (!stage->IsActiveSelf() && next != "fadeIn") return;
    // Both fields are set before the tweens start, because EndTween reads mNextState and clears
    // isPlaying, and it can run before this method returns.
    isPlaying = true;
    mNextState = next;
    const auto end = Bind(this, &MovieClipObject::EndTween);
    int started = 0;
    if (next == "default") started = StartNamedTweens(stage, "grayOut", true, end);
    if (next == "grayOut") started = StartNamedTweens(stage, "grayOut", false, end);
    if (next == "fadeIn") started = StartNamedTweens(stage, "fade", true, end);
    if (next == "fadeOut") started = StartNamedTweens(stage, "fade", false, end);
    // Without a tween of that name the state is reached at once.
    if (started == 0) EndTween();
}

// Settles a finished fade into its resting name. After a fade-in that is "default", so the
// SetState("default") that State_Active sends next has nothing to do and does not run "grayOut"
// backwards.
void MovieClipObject::EndTween() {
    if (mNextState == "fadeIn") mNextState = "default";
    if (mNextState == "fadeOut") mNextState = "hide";
    isPlaying = false;
}

void MovieClipObject::SetEmotion(int emotion) {
    if (!mImage) return;
    const auto sprite = LoadManager->GetSprite(LnkName, emotion);
    if (!sprite) throw DataError(fmt::format("comic: {} has no face {}", LnkName, emotion));
    mImage->sprite = sprite;
}

// ---- A stage position

void VillagerData::update() {
    // m_nextState is the wish and m_state what was last carried out. Face and turn are applied
    // even during a tween, but the state moves on only once the tween has ended. On a new page
    // Fadein (1) is taken and the wish becomes Active (2); after the fade Active follows, unless a
    // balloon has meanwhile asked for NonActive (3).
    if (!m_mc) return;
    _playEmotion(m_nextEmoto, false);
    if (const auto stage = m_mc->StageObject()) {
        const Vec3 scale = stage->LocalScale();
        // The sign is rebuilt from the absolute width, so repeating this each frame does not flip
        // the picture back: x = -1.2 with m_isReverse set gives -1.2 again.
        stage->SetLocalScale(Vec3{m_isReverse ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    }
    if (m_mc->isPlaying || m_state == m_nextState) return;
    m_state = m_nextState;
    const auto stage = m_mc->StageObject();
    switch (m_state) {
        case State_Fadein:
            if (stage) stage->SetActive(true);
            m_mc->SetState("fadeIn");
            _playEmotion(m_nextEmoto, true);
            m_nextState = State_Active;
            break;
        case State_Active:
            m_mc->SetState("default");
            _playEmotion(m_nextEmoto, true);
            break;
        case State_NonActive:
            m_mc->SetState("grayOut");
            _playEmotion(m_nextEmoto, true);
            break;
        case State_FadeOut:
            m_mc->SetState("fadeOut");
            _playEmotion(m_nextEmoto, true);
            // The isPlaying check above holds Hide back until the fade has ended; switching the
            // object off right here would cut the fade short.
            m_nextState = State_Hide;
            break;
        case State_Hide:
            if (stage) stage->SetActive(false);
            break;
        default: break;
    }
}

void VillagerData::_playEmotion(int emotion, bool isForce) {
    if (m_isItem || (!isForce && emotion == m_emoto)) return;
    try {
        m_mc->SetEmotion(emotion);
    } catch (const DataError& error) {
        Log::Warning(error.what());
    }
    // Recorded even after a failure, so that a missing face is not tried and logged again on every
    // frame. A state change still forces another try.
    m_emoto = emotion;
}

// ---- The comic

namespace {

template <typename T>
Handle<T> PlaceOf(const std::map<int, Handle<T>>& places, int pos) {
    const auto found = places.find(pos);
    return found == places.end() ? Handle<T>() : found->second;
}

}  // namespace

QuestComic::QuestComic(int comicNo, std::string title, bool, bool)
    : m_comicNo(comicNo), m_title(std::move(title)), _thumbMgr(Make<ThumbnailManager>()) {}

void QuestComic::SetObject(const Handle<SceneObject>& dialog) {
    MainMessage = dialog->Find<Text>("TX_Text");
    QuestTitle = dialog->Find<Text>("TX_itemName");
    VillagerName = dialog->Find<Text>("TX_Name");
    NamePlate = dialog->Find("NamePlate");
    // Without a plate of its own, the name text itself is what _startBalloon shows and hides.
    if (!NamePlate && VillagerName) NamePlate = VillagerName->Owner();
    bgSp = dialog->Find<Image>("IMG_BG");
    m_View = dialog->Find("Window");
    const auto itemBase = dialog->Find("RIMG_Item_Base");
    if (itemBase) itemBase->SetActive(false);
    for (int pos = PosMin; pos <= PosMax; ++pos) {
        const auto image = dialog->Find<Image>(fmt::format("RIMG_chara_pos0{}", pos));
        if (image) image->Owner()->SetActive(false);
        VillagerPos[pos] = image;
        if (!itemBase || !bgSp) continue;
        // Item pictures are clones of one template, hung under the background. Each keeps the
        // template's height but takes the x of the character image at the same position, so a
        // position means the same spot for both kinds.
        const auto copy = itemBase->Clone(bgSp->Owner());
        Vec3 at = copy->LocalPosition();
        if (image) at.x = image->Owner()->LocalPosition().x;
        copy->SetLocalPosition(at);
        copy->SetActive(false);
        ItemPos[pos] = copy->Find<RawImage>("Thumbnail");
    }
}

void QuestComic::SetData() {
    const auto pages = GameManager::MasterData->Comics->GetItems(m_comicNo);
    // A comic without pages leaves before loadComplete: no bundle is queued and m_count does not
    // change.
    if (pages.empty()) return;
    m_comicData.clear();
    for (const auto& source : pages) {
        const auto page = m_comicData.emplace_back(Make<PlayComicData>());
        page->page = source->pageNo;
        page->bg = source->bgName;
        if (!source->bgmName.empty()) page->bgm = source->bgmName;
        _analyzeVillagers(*page, source->imgFiles);
        _analyzeMessage(*page, *source);
    }
    loadComplete();
}

void QuestComic::_analyzeMessage(PlayComicData& page, const Master::ComicTable::Comic& source) {
    const ComicScript::References references{GameManager::UserData->Profile->nickname, &ItemNameOf};
    page.comics = ComicScript::Parse(source.message, source.comicId, source.pageNo, references);
}

void QuestComic::loadComplete() {
    _loadManager->AddAssetBundleBgLoad();
    // Items are left out because _thumbMgr loads their pictures.
    for (const auto& [key, resource] : m_resData)
        if (resource.m_itemId == 0) _loadManager->AddAssetBundleLoad(resource.m_path);
    m_count = CntWaitOpen;
}

void QuestComic::_analyzeVillagers(PlayComicData& page, const std::vector<std::string>& imgFiles) {
    page.vlg.clear();
    for (const std::string& entry : imgFiles) {
        if (entry.empty()) continue;
        const ComicScript::Picture picture = ComicScript::ParsePicture(entry);
        const int pos = picture.position;
        // The script comes from outside: a position that the stage lacks places nothing.
        const auto image = picture.itemId > 0 ? Handle<Image>() : PlaceOf(VillagerPos, pos);
        const auto rawImage = picture.itemId > 0 ? PlaceOf(ItemPos, pos) : Handle<RawImage>();
        if (!image && !rawImage) continue;
        // One VillagerData serves a position on all pages and is made when the position first
        // appears. What it shows is kept per page in m_resData: position 2 on page 3 is filed
        // under "3@2".
        if (!m_villagerData.contains(pos)) {
            const auto villager = Make<VillagerData>();
            villager->loadManager = _loadManager;
            villager->m_pos = pos;
            villager->m_mc = Make<MovieClipObject>(picture.linkName, _loadManager, pos, image, rawImage);
            m_villagerData[pos] = villager;
        }
        if (picture.itemId > 0) _thumbMgr->LoadImage(rawImage, ResourceThumbnail(picture.itemId));
        m_resData[ResKey(page.page, pos)] = ResData{picture.linkName, picture.linkName + ".ab", picture.itemId};
        page.vlg.push_back(pos);
    }
}

// Stores the answer as well as returning it. IsReady only repeats the stored one, so it stays
// false until this has been called.
bool QuestComic::CheckReady() { return m_isVlgLoad = _loadManager->CheckLoaded(); }

void QuestComic::onOpen() {
    if (QuestTitle) QuestTitle->SetText(m_title);
    if (VillagerName) VillagerName->SetText("");
    if (MainMessage) MainMessage->SetText("");
    if (!m_comicData.empty() && !m_comicData.front()->bg.empty()) _bgChanger(m_comicData.front()->bg);
    m_count = CntCheck;
    isTweenPlaying = _startTweens(m_View, "Open");
}

bool QuestComic::_startTweens(const Handle<SceneObject>& object, const std::string& name) {
    return StartNamedTweens(object, name, false, Bind(this, &QuestComic::EndTween)) > 0;
}

void QuestComic::_bgChanger(const std::string& name) {
    // m_imgBgPath keeps the name as the script gives it, extension included, while the sprite is
    // asked for without it: "forest.png" becomes "forest". The first page's background, set in
    // onOpen, is therefore not fetched again by _startPage.
    if (name == m_imgBgPath) return;
    std::string spriteName = name;
    if (spriteName.ends_with(".png")) spriteName.resize(spriteName.size() - 4);
    if (bgSp) bgSp->sprite = _loadManager->GetBgSprite(spriteName);
    m_imgBgPath = name;
}

void QuestComic::onUpdate() {
    // One call takes at most one step. A balloon goes through CntMsgStart, CntMsgIn, CntMsgInput,
    // CntMsgOut, CntMsgEnd and back to CntMsgStart. CntMsgInput has no case here: the comic rests
    // there until onMessageNext.
    switch (m_count) {
        case CntCheck: _startPage(); break;
        case CntMsgStart: _startBalloon(); break;
        case CntMsgIn:
            if (!isTweenPlaying) m_count = CntMsgInput;
            break;
        case CntMsgOut:
            m_count = CntMsgEnd;
            isTweenPlaying = MainMessage && _startTweens(MainMessage->Owner(), "Out");
            break;
        case CntMsgEnd:
            if (!isTweenPlaying) m_count = CntMsgStart;
            break;
        default: break;
    }
    // Comes after the step, so that what a page or balloon has just asked for can begin in the
    // same frame.
    for (const auto& [pos, villager] : m_villagerData) villager->update();
}

void QuestComic::_startPage() {
    if (m_dataIdx >= CountOf(m_comicData)) {
        m_count = CntExit;
        _onClose();
        return;
    }
    const PlayComicData& page = *m_comicData[m_dataIdx];
    if (!page.bg.empty()) _bgChanger(page.bg);
    if (page.bgm) {
        const auto music = ParseEnum<MrlBGM>(*page.bgm, true);
        if (!music) throw DataError(fmt::format("comic: there is no music {}", *page.bgm));
        GameManager::PlayBGM(*music);
        m_isBgmPlay = true;
    } else if (!m_isBgmPlay) {
        // Fills in only while no page has started any music. If page 1 names none, page 2 names
        // one and page 3 names none, bgm0000 plays first and page 2's music then runs on through
        // page 3.
        GameManager::PlayBGM(MrlBGM::bgm0000);
        m_isBgmPlay = true;
    }
    for (const int pos : page.vlg) {
        const auto villager = m_villagerData.Get(pos);
        const std::string key = ResKey(page.page, pos);
        if (!villager || !villager->m_mc || !m_resData.contains(key)) continue;
        const ResData resource = m_resData.Get(key);
        // A picture left from the page before goes at once, and State_Fadein switches the object
        // on again. Positions that the page does not list keep what they show.
        if (const auto stage = villager->m_mc->StageObject()) stage->SetActive(false);
        villager->m_nextState = VillagerData::State_Fadein;
        villager->m_isItem = resource.m_itemId >= 1;
        if (villager->m_isItem) {
            // SetData has loaded this raw image for each page in turn, so it may hold the item of
            // a later page. Loading again brings back the one for this page.
            if (const auto raw = PlaceOf(ItemPos, pos)) _thumbMgr->LoadImage(raw, ResourceThumbnail(resource.m_itemId));
        }
    }
    if (page.comics.empty()) {
        // m_count stays at CntCheck, so the next call starts the next page. The background, music
        // and pictures of this one have been applied all the same.
        ++m_dataIdx;
        return;
    }
    m_msgIdx = 0;
    m_count = CntMsgStart;
}

void QuestComic::_startBalloon() {
    const PlayComicData& page = *m_comicData[m_dataIdx];
    if (m_msgIdx >= CountOf(page.comics)) {
        ++m_dataIdx;
        m_count = CntCheck;
        return;
    }
    const ComicData& balloon = page.comics[m_msgIdx];
    if (!balloon.m_pupArray.empty()) {
        // The first position listed is the speaker: {2, 3} picks up both and shows the name of 2.
        // A leading 0 matches no position and hides the name plate. Without a list, plate and
        // states stay as the last balloon left them.
        _setPickupVillagers(balloon.m_pupArray);
        const int speaker = balloon.m_pupArray.front();
        const auto villager = m_villagerData.Get(speaker);
        // The name stays with the position, so a later balloon of the same speaker can leave it
        // out.
        if (!balloon.m_name.empty() && speaker > 0 && villager) villager->m_name = balloon.m_name;
        if (NamePlate) NamePlate->SetActive(speaker >= 1);
        if (speaker >= 1 && VillagerName) VillagerName->SetText(villager ? villager->m_name : balloon.m_name);
    }
    // Hiding follows the pickup so that a position in both lists fades out. The other way round,
    // the pickup would turn its FadeOut back into Fadein.
    if (!balloon.m_hidArray.empty()) _setHideVillagers(balloon.m_hidArray);
    if (!balloon.m_revArray.empty()) _setReverseVillagers(balloon.m_revArray);
    if (!balloon.m_emoteArray.empty()) _setEmotionVillagers(balloon.m_emoteArray);
    for (const std::string& sound : balloon.m_seArray) {
        // The script writes a space after the marker: "#s se0005".
        const auto effect = ParseEnum<MrlSE>(Strings::Trim(sound), true);
        if (!effect) throw DataError(fmt::format("comic: there is no sound {}", sound));
        GameManager::PlaySE(*effect);
    }
    if (MainMessage) MainMessage->SetText(balloon.m_msg);
    // Without a text or an "In" tween this is false, and CntMsgIn moves on at the next call
    // instead of waiting for an end that never comes.
    isTweenPlaying = MainMessage && _startTweens(MainMessage->Owner(), "In");
    ++m_msgIdx;
    m_count = CntMsgIn;
}

void QuestComic::onMessageNext() {
    // A tap while the text still tweens in or out is dropped, not kept for later.
    if (m_count != CntMsgInput) return;
    GameManager::PlaySE(MrlSE::se0000);
    m_count = CntMsgOut;
}

void QuestComic::_setPickupVillagers(const std::vector<int>& positions) {
    for (const auto& [pos, villager] : m_villagerData) {
        // The wish is compared, not m_state, since during a fade-in m_state is still Fadein while
        // the wish is already Active. A listed position that is hidden or fading out comes back
        // with a fade-in; an unlisted one in that state stays away instead of turning grey.
        const int wanted = villager->m_nextState;
        if (std::ranges::count(positions, pos) > 0) {
            if (wanted == VillagerData::State_Active || wanted == VillagerData::State_NonActive)
                villager->m_nextState = VillagerData::State_Active;
            else if (wanted == VillagerData::State_FadeOut || wanted == VillagerData::State_Hide)
                villager->m_nextState = VillagerData::State_Fadein;
        } else if (wanted != VillagerData::State_FadeOut && wanted != VillagerData::State_Hide) {
            villager->m_nextState = VillagerData::State_NonActive;
        }
    }
}

void QuestComic::_setHideVillagers(const std::vector<int>& positions) {
    // A position that is already hidden passes through FadeOut back to Hide without a tween,
    // because SetState ignores an inactive object.
    for (const auto& [pos, villager] : m_villagerData)
        if (std::ranges::count(positions, pos) > 0) villager->m_nextState = VillagerData::State_FadeOut;
}

void QuestComic::_setReverseVillagers(const std::vector<int>& positions) {
    // Each listing turns the picture once more, so a position listed twice ends as it was. The
    // turn is kept across pages.
    for (const auto& [pos, villager] : m_villagerData)
        for (const int listed : positions)
            if (listed == pos) villager->m_isReverse = !villager->m_isReverse;
}

void QuestComic::_setEmotionVillagers(const std::vector<std::pair<int, int>>& emotions) {
    // If a position is listed twice, the last face wins. It is only noted here;
    // VillagerData::update shows it.
    for (const auto& [pos, villager] : m_villagerData)
        for (const auto& [at, emotion] : emotions)
            if (at == pos) villager->SetEmotion(emotion);
}

void QuestComic::Release() {
    if (std::exchange(_isReleased, true)) return;
    _thumbMgr->Dispose();
    _loadManager->ReleaseAll();
}

void QuestComic::_onClose() {
    // The flag is set before the callback runs, so a callback that leads back here does nothing.
    if (std::exchange(_isClosed, true)) return;
    Release();
    closeCallback.CallIfSet();
}

}  // namespace MrlApp::Scenes::Quest
