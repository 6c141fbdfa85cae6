#pragma once

#include "common/Prelude.h"
#include "explore/view/IBattleItem.h"

namespace Platform {
class Image;
class Renderer;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectEffect;
}

namespace MrlApp::Scenes::Explore {

// One line of a battle's results that slides in from the right, holds and fades.
class PartsBattleResultMsg : public Component {
public:
    // The lines stand high, right of the party's gauges and above a battle chest's find as it rises, and the message
    // ribbon runs below the party's feet, so neither crosses them. They end against the right edge, ribbon tails and
    // all, which on a screen of 1334 keeps them clear of the growth badges over the party's heads; END_POS_X serves
    // without a parent.
    static constexpr float START_POS_X = 1024, START_POS_Y = 200, END_POS_X = 262, END_POS_Y = 200;
    static constexpr float EdgeMargin = 14;
    static constexpr int SPEED = 10;
    static constexpr float IN_TIME = 1.5f, OUT_TIME = 0.5f;
    static constexpr auto TextName = "TX_battleMessage";
    static constexpr float LineHeight = 64;
    static constexpr float RibbonTail = 60;  // how far the ribbon's drawing reaches past the line's own width

    static Handle<PartsBattleResultMsg> create(const Handle<SceneObject>& parent, const Ref<Template>& prefab, int idx,
                                               const std::string& msg, int milliseconds);
    void setMessage(int idx, const std::string& msg, int milliseconds);
    Routine exec();
    // Stops it where it is and removes the line shortly after.
    void Dispose();

    int milliseconds = 0;
    Vec2 fstPos;
    Vec2 tgtPos;

private:
    Ref<Job> cts;
};

// A particle effect of the scene, loaded under a parent.
class PartsParticleEffect : public Component {
public:
    Handle<SceneObject> BaseObj;

    virtual Routine Load(Handle<SceneObject> parent);
    virtual void Dispose() {}
    void Show(bool isShow) {
        if (BaseObj) BaseObj->SetActive(isShow);
    }
    virtual void Play() {}
    virtual void Stop() {}
    virtual void SetAlpha(float) {}
    // Disposes the effect when its root goes.
    void Regist();
};

// The confetti of a check point's all clear.
class PartsKamifubukiEffect : public PartsParticleEffect {
public:
    static constexpr auto AssetName = "downloads/battle/prefabs.ab";
    static constexpr auto PrefabName = "fx_kamifubuki";
    static constexpr std::array<const char*, 3> ObjNames{"kamifubuki_red", "kamifubuki_green", "kamifubuki_blue"};
    static constexpr int SortOrder = 28;

    Routine Load(Handle<SceneObject> parent) override;
    void Dispose() override;
    void Stop() override {
        if (BaseObj) BaseObj->SetActive(false);
    }
    void SetAlpha(float alpha) override;

private:
    std::vector<Handle<Renderer>> _renderers;
};

// A full-scene effect drawing, following the scene's time scale.
class PartsSceneEffect : public Component {
public:
    static Handle<PartsSceneEffect> CreateInstance(const std::string& name, const Handle<SceneObject>& parent,
                                                   int sortOrder, bool addExtraData);
    void Play(const std::string& playLabel, bool isLoop, int loopStartPos);
    void Stop();
    void Show(bool isShow);
    void SetAlpha(float alpha);

private:
    Handle<HObjectEffect> _hObject;
};

// Removes its object after a time, with a fade in and out of one of its images if asked.
class PartsObjTimerDestory : public Component {
public:
    struct tdfunc {
        static constexpr int Init = 0, Start = 1, Display = 2, End = 3;
    };

    void StartTimer(float endTime, bool isFade, const std::string& partsName);

private:
    void OnFrame() override;
    void _ChangeAlpha(float step);

    float _endTime = 0;
    float _time = 0;
    bool _isTimerStart = false;
    bool _isFadeOn = false;
    Handle<Image> _img;
    Color _color;
    int _timerFunc = tdfunc::Init;
    float _alpha = 0;
};

}  // namespace MrlApp::Scenes::Explore
