#pragma once

#include "common/Prelude.h"
#include "data/master/Quest.h"
#include "quests/comic/CharacterLoadManager.h"
#include "quests/comic/ComicScript.h"

namespace Platform {
class Image;
class RawImage;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

using ComicScript::ComicData;

// One prepared page.
struct PlayComicData : Object {
    int page = 0;
    std::string bg;
    std::optional<std::string> bgm;
    std::vector<ComicData> comics;
    // The stage positions that the page places, in order.
    std::vector<int> vlg;
};

// The picture of one stage position, and its display tweens: "grayOut" and "fade".
class MovieClipObject : public Object {
public:
    MovieClipObject(std::string linkName, Ref<CharacterLoadManager> loadManager, int pos, Handle<Image> image,
                    Handle<RawImage> rawImage);

    // What shows, hides, tweens and turns: the image's own object for a character, the raw image's parent for an item.
    Handle<SceneObject> StageObject() const;
    void SetState(const std::string& next);
    void SetEmotion(int emotion);
    void EndTween();

    std::string LnkName;
    std::string SwfName;
    Ref<CharacterLoadManager> LoadManager;
    int m_pos = 0;
    std::string mNextState = "default";
    Handle<Image> mImage;
    Handle<RawImage> mRawImage;
    bool isPlaying = false;
};

// A stage position, whose character stays from page to page until it fades out.
class VillagerData : public Object {
public:
    static constexpr int State_Undefined = 0, State_Fadein = 1, State_Active = 2, State_NonActive = 3,
                         State_FadeOut = 4, State_Hide = 5;
    static constexpr int Emotion_1 = 1;

    void update();
    void _playEmotion(int emotion, bool isForce);
    int Emotion() const { return m_nextEmoto; }
    void SetEmotion(int emotion) { m_nextEmoto = emotion; }

    std::string m_name = "----";
    Ref<MovieClipObject> m_mc;
    int m_state = State_Undefined;
    int m_nextState = State_Undefined;
    bool m_isReverse = false;
    int m_emoto = 0;
    int m_nextEmoto = Emotion_1;
    bool m_isItem = false;
    Ref<CharacterLoadManager> loadManager;
    int m_pos = 0;
};

struct ResData {
    std::string m_linkageName;
    std::string m_path;
    int m_itemId = 0;
};

// Plays one comic group in the comic dialog, which steps it once a frame and hands it the taps.
class QuestComic : public Object {
public:
    static constexpr int CntNone = 0, CntWaitOpen = 1, CntCheck = 10, CntMsgStart = 20, CntMsgIn = 30, CntMsgInput = 31,
                         CntMsgOut = 32, CntMsgEnd = 33, CntExit = 100;
    static constexpr int PosCenter = 1, PosNearLeft = 2, PosNearRight = 3, PosFarLeft = 4, PosFarRight = 5;
    static constexpr int PosMin = 1, PosMax = 5;

    // The two flags change nothing.
    QuestComic(int comicNo, std::string title, bool isSkipButton, bool isDiaryMode);

    void SetObject(const Handle<SceneObject>& dialog);
    void SetData();
    void SetCloseCallback(Callback<> callback) { closeCallback = std::move(callback); }
    bool CheckReady();
    void onOpen();
    void onUpdate();
    void onMessageNext();
    void onMsgNext() { onMessageNext(); }
    // Gives back its pictures and bundles, once, whichever way the comic ends.
    void Release();

    int State() const { return m_count; }
    const std::vector<Ref<PlayComicData>>& Pages() const { return m_comicData; }
    bool IsReady() const { return m_isVlgLoad; }

    Callback<> closeCallback;
    int VillagerNum = 5;

private:
    // Queues the pictures' bundles once the pages are read.
    void loadComplete();
    void _analyzeVillagers(PlayComicData& page, const std::vector<std::string>& imgFiles);
    void _analyzeMessage(PlayComicData& page, const Master::ComicTable::Comic& source);
    void _bgChanger(const std::string& name);
    void _startPage();
    void _startBalloon();
    void _setPickupVillagers(const std::vector<int>& positions);
    void _setHideVillagers(const std::vector<int>& positions);
    void _setReverseVillagers(const std::vector<int>& positions);
    void _setEmotionVillagers(const std::vector<std::pair<int, int>>& emotions);
    // Starts the named tweens below the object; false when there are none, so nothing is waited for.
    bool _startTweens(const Handle<SceneObject>& object, const std::string& name);
    void EndTween() { isTweenPlaying = false; }
    void _onClose();
    static std::string ResKey(int page, int pos) { return fmt::format("{}@{}", page, pos); }

    int m_comicNo;
    std::string m_title;
    std::vector<Ref<PlayComicData>> m_comicData;
    OrderedMap<int, Ref<VillagerData>> m_villagerData;
    OrderedMap<std::string, ResData> m_resData;
    bool m_isVlgLoad = false;
    int m_count = CntNone;
    int m_dataIdx = 0;
    int m_msgIdx = 0;
    std::string m_imgBgPath;
    bool m_isBgmPlay = false;
    bool isTweenPlaying = false;
    bool _isClosed = false;
    bool _isReleased = false;
    std::map<int, Handle<Image>> VillagerPos;
    std::map<int, Handle<RawImage>> ItemPos;
    Ref<CharacterLoadManager> _loadManager = Make<CharacterLoadManager>();
    Ref<ThumbnailManager> _thumbMgr;
    Handle<Text> MainMessage;
    Handle<Text> QuestTitle;
    Handle<Text> VillagerName;
    Handle<SceneObject> NamePlate;
    Handle<Image> bgSp;
    Handle<SceneObject> m_View;
};

}  // namespace MrlApp::Scenes::Quest
