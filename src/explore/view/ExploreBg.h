/*
 * Declares the panels, slots and dimmer that together form the moving background. Each scroll
 * takes the slots in use a step further through BgEvStatus, a ring that leads back to UseOk, so
 * that a pair of slots can serve event after event. A slot holds handles to objects found under a
 * main panel; they travel with that panel and need no movement of their own. The dimmer runs apart
 * from the scrolling, on the frame update.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "ui/bases/ToExploreUI.h"

namespace Platform {
class SpriteRenderer;
class Sprite;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The side-scrolling sea: a main and a faster sub layer of panels, the footmarks of an event on the way, the
// chests that ride in and open, the "!" of a stopped footmark and the dimming during specials.
class ExploreBg : public ToExploreUI {
public:
    // UseOk is free, InWait is placed for the coming scroll, MoveIn rides in, OutWait stands in
    // view and MoveOut rides out. The Set methods lead to InWait, the Scroll methods to MoveIn and
    // MoveOut, the Stop methods to OutWait and UseOk; a raid chest goes from InWait straight to
    // OutWait.
    NAMED_MEMBER_ENUM(BgEvStatus, int, UseOk = 0, InWait = 1, MoveIn = 2, OutWait = 3, MoveOut = 4);
    NAMED_MEMBER_ENUM(BgEventType, int, non = 0, Foot = 1, Otakara = 2, BattleOtakara = 3);

    // A footmark slot.
    struct BgEv_Object : Object {
        Handle<SceneObject> evObj;
        BgEvStatus evStatus = BgEvStatus::UseOk;
        // Whether SetDisplay(true) may show the object; hiding it through SetDisplay clears this.
        bool isActive = false;
        void SetObject(const Handle<SceneObject>& obj);
        void SetDisplay(bool isOn);
    };

    // A chest slot.
    struct Otakara_Object : Object {
        Handle<SceneObject> evObj;
        Handle<SceneObject> beforeObj;
        Handle<SceneObject> afterObj;
        BgEvStatus evStatus = BgEvStatus::UseOk;
        // Keeps the chest closed on arrival, until the battle's own call opens it.
        bool isBattle = false;
        // The running fade, held so that a new one can stop it; the routine clears it when it
        // ends.
        Ref<Job> actionFade;
        bool isActive = false;
        // The local x of each object before a battle shift; 9999 means that none was saved.
        float motoEvPosX = 9999;
        float motoBfPosX = 9999;
        float motoAfPosX = 9999;
        void SetObject(const Handle<SceneObject>& obj);
        void SetDisplay(bool isOn);
        void OtakaraOff();
        void SetBaseObjActive(bool on);
        void SetBeforeObjActive(bool on);
        void SetAfterObjActive(bool on);
        void SetActiveObjectAll(bool on);
        void AddLocalPosXAll(float dx);
        void ClearLocalPosXAll();
    };

    // The dimming of the scenery.
    struct BlackOutFunc : Object {
        std::vector<Handle<SpriteRenderer>> bgSprite;
        bool funcOn = false;
        float colorValue = 1;
        float changeValue = 0;
        // The value a run ends at: 0.5 when dimming, 1 when returning.
        float maxValue = 1;
        void StartBO();
        void ReturnBO();
        void UpdateBO();
    };

    static constexpr auto AssetBundleName = "downloads/battle/prefabs.ab";
    static constexpr auto PrefabName = "battle_bg_01.prefab";
    static constexpr auto PrefabNameSub = "battle_bgSub.prefab";
    static constexpr auto PrefabNameExclamation = "eff_footprint_02.prefab";
    static constexpr auto PrefabNameOpen = "eff_otakaraBox_02.prefab";
    static constexpr auto SubItemExclamationt = "exclamation_mark";
    static constexpr auto FootMarkName = "eff_footprint_01";
    static constexpr auto OtakaraTopName = "otakara";
    static constexpr auto OtakaraObjName_waitTop = "eff_otakaraBox_01";
    static constexpr auto OtakaraObjName_waitBf = "box_close";
    static constexpr auto OtakaraObjName_waitAf = "box_open";
    static constexpr auto SubItemOpen = "otakaraBox";
    static constexpr auto ImgNameOtakarae = "RIMG_otakara_item";
    static constexpr auto AssetBundle_BGImg = "downloads/battle/images/bg.ab";
    // Children of one main panel; they get the same image and are dimmed together.
    static constexpr std::array<const char*, 3> baseBgName{"battle_bg_01_00", "battle_bg_01_00_1", "battle_bg_01_00_2"};
    static constexpr std::array<const char*, 2> baseSubName{"battle_bg_01_10", "battle_bg_01_10_1"};

    Routine SetExploreBg(Handle<ExploreEventManager> expMgr);
    // One panel further in `time` real seconds, bringing in what the event type names.
    Routine BgScroll(float time, BgEventType eventType);
    // Meant for the end of a slide: each call rotates the panels, so an extra one would bring
    // another panel into view.
    void StopBgScroll();

    void ExpBgFunc_SetFootMarK();
    void ExpBgFunc_ScrollFootMarK(float time);
    void ExpBgFunc_StopFootMarK();
    Routine EventMarkOn();
    void ExpBgFunc_SetOtakara(bool isBattle, bool isRaid);
    void ExpBgFunc_ScrollOtakara(float time);
    void ExpBgFunc_StopOtakara();
    Routine EventOtakaraOpen(Ref<Otakara_Object> otakara);
    void ExpBgFunc_BattleOtakaraOpen();
    void ExpBgFunc_SetRaidOtakara();
    void ExpBgFunc_FadeOutOtakara();
    void ExpBgFunc_EvObjectOFf();
    void BgObjectOFF();
    void SetOtakaraThumnail(const Ref<DataTypeValue>& itemData);
    void SetBlackOut(bool isStart);
    // Where what scrolls in is placed: the incoming panel, or the one on screen for a raid.
    Handle<SceneObject> GetBgObject_NewItemBase(bool isRaid);
    // The last main panel in the list: with two panels, the hidden one between scrolls and the
    // incoming one during a scroll.
    Handle<SceneObject> GetBaseBgObject();
    void Dispose();
    static std::string GetSubBgName(const std::string& bgName);

    std::vector<Handle<SceneObject>>& BgMain() { return _bgMain; }
    std::vector<Handle<SceneObject>>& BgSub() { return _bgSub; }
    const std::vector<Ref<BgEv_Object>>& FootMark() const { return _footMark; }
    const std::vector<Ref<Otakara_Object>>& Otakara() const { return _otakara; }
    // Null until SetExploreBg has its prefabs.
    Ref<BlackOutFunc> BO_Func;

    // The distance between neighbouring panels, not the length of a whole scroll, which is this
    // times mainLast or subLast.
    float mainPosX = 3060;
    float subPosX = 3060;
    int mainMax = 2;
    int subMax = 3;
    // Both the index of the panel that comes into view and the number of panels the layer moves
    // by. It must lie between 1 and the panel count less 1, or _Rotate leaves the order as it is.
    int mainLast = 1;
    int subLast = 2;

private:
    void OnFrame() override;
    Handle<SceneObject> GreateBgObj(const Ref<Template>& prefab, float width, int index);
    Handle<SceneObject> SetPrefabData(const Ref<Template>& prefab);
    static void SetSortingGroup(const Handle<SceneObject>& obj, int order);
    static void ChangeSprite(const Handle<SceneObject>& bgObj, const Ref<Sprite>& spriteBg, const char* baseName);
    Routine OtakaraFadeOut(Ref<Otakara_Object> ota, bool IsOut, int time);
    static void InitOtakaraFade(const Ref<Otakara_Object>& slot);
    static void _Rotate(std::vector<Handle<SceneObject>>& list, int last);

    std::vector<Handle<SceneObject>> _bgMain;
    std::vector<Handle<SceneObject>> _bgSub;
    Ref<Template> _bgPrefab;
    Ref<Template> _bgPrefabSub;
    Ref<Template> _evPrefab;
    Ref<Template> _tresurePrefab;
    Ref<Sprite> _bgSprite;
    Ref<Sprite> _bgSpriteSub;
    std::vector<Ref<BgEv_Object>> _footMark;
    std::vector<Ref<Otakara_Object>> _otakara;
    Handle<SceneObject> _eventMark;
    Handle<SceneObject> _otakaraOpen;
    Handle<SceneObject> _otakaraThum;
    // Static, so all instances share the director given to the latest SetExploreBg; the chest
    // sound goes through it.
    static inline Handle<ExploreEventManager> _expEvMgr;
};

}  // namespace MrlApp::Scenes::Explore
