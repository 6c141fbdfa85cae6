#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"
#include "objects/HObjectDrawnItem.h"
#include "objects/HObjectIcon.h"

namespace MrlApp::Parts {

class HObjectHpBar;

// The drawn form of an owned item, with its state icons, HP gauge, companion effects and window.
// Once done it plays "standby1", hidden until its owner shows it. An item without master data or art is a blank.
class HObjectFarmItem : public HObjectDrawnItem {
public:
    // Says what the drawing plays after a change.
    using AnimationChoice = Callback<Parts::DrawObject::AnimationInfo()>;

    static Handle<HObjectFarmItem> CreateInstance(const Ref<UserFarmItem>& userFarmItem, Season season,
                                                  const Handle<SceneObject>& parent, Vec3 pos, int sortOrder);

    Routine Initialize() override;
    void Dispose() override;

    virtual Ref<UserFarmItem> UItem() { return _UItem; }
    // Starts fetching what looking up its resource reads of it, which lies beyond its first cache line.
    void PrefetchResource() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_Res);
    }
    virtual Ref<FarmItem> MItem();
    // Never null.
    virtual Ref<FarmItemResource> Res();
    Parts::ShadowType ShadowType() override;

    // ---- Turning into another item

    // Cross-fades to that item's drawing if it is another; the owned item must have the new id already. While a
    // change runs the call is dropped, and itemChangeComplete with it. If the drawing stays, the choice's completion
    // callback is added only with isNoChangeCallCppaCallback.
    virtual void ChangeItem(int changeItemId, const Callback<>& itemChangeComplete = {},
                            Season season = Season::Unknown, const AnimationChoice& changePrePlayAnimationCallback = {},
                            bool isNoChangeCallCppaCallback = false);
    bool IsChangeItem(const Ref<FarmItemResource>& rItem, int resouceId) const;

    bool IsChanging = false;

    // ---- Look

    void SetScale(float x, float y) override;
    void Flip(bool isFlip) override;
    void SetOrder(int order) override;
    void SetColor(float r, float g, float b) override { SetColor(r, g, b, false); }
    void SetColor(float r, float g, float b, bool isIconDark);
    void SetAlpha(float a) override;
    void UpdateCameraScale() override;

    // ---- Animation

    // A loop of the animation that is playing does not restart it.
    void PlayAnimation(const std::string& label, bool loop) override;
    void PlayAnimationLoopNum(const std::string& playLabel, int loopNum);
    void SetTimeScale(float scale) override;
    virtual void CallLabelEvent(const std::string& label) { PlayLabelSound(label); }

    // ---- Anchors and touches

    // The resource's offset for that anchor, or else the drawing's bone.
    HTransform GetTransform(std::string_view name) override;
    // In the next frame.
    void UpdateCollider() override;
    bool IsHit(float dx, float dy) const override { return DrawObject && DrawObject->IsHit(dx, dy); }

    // ---- Gauge and icons

    void AddHp();
    void DelHp();
    void AlignHp();
    void AddIcon(StateIcon stateIcon);
    void DelIcon(StateIcon stateIcon);
    // `insIcon` pops in, the others move over.
    void AlignIcon(const Handle<HObjectIcon>& insIcon = {});
    const std::vector<Handle<HObjectIcon>>& StateIcons() const { return _icons; }
    // The icons taken away that still shrink where they stood.
    std::vector<Handle<HObjectIcon>> LeavingIcons();
    // A companion's gauge, while it shows one.
    const Handle<HObjectHpBar>& HpBar() const { return _hpBar; }

protected:
    static constexpr auto FrontEffectAnchor = "anchor_effect1";
    static constexpr auto BackEffectAnchor = "anchor_effect2";

    // Starts the load and adds the shadow.
    void Setup(Season season, int sortOrder);
    // The cached master item, looked up again when it is not the one with that id.
    Ref<FarmItem> MasterOf(int farmItemId);
    // Stands in for a resource that the master data lacks.
    static Ref<FarmItemResource> OrBlank(const Ref<FarmItemResource>& resource);
    virtual bool HasShadow() const { return true; }
    // Whose vitality the gauge shows.
    virtual Ref<UserOtomo> GaugeOtomo();

    // The drawing's anchor of that name, unless the resource gives an offset.
    HTransform AnchorAt(std::string_view name, int x, int y) const;
    void ListenToLabels(const Ref<Parts::DrawObject>& drawing);
    // Gives a drawing that is to replace the current one its order, depth, flip and scale.
    void PrepareSuccessor(const Ref<Parts::DrawObject>& drawing, const FarmItemResource& resource);

    Ref<UserFarmItem> _UItem;
    Ref<FarmItem> _MItem;
    Ref<FarmItemResource> _Res;
    Season _season = Season::Unknown;

private:
    Loading _Load(const FarmItemResource& resource, bool isFlip);
    void _Scale(const Ref<Parts::DrawObject>& drawing, Vec2 scale);
    void _FitCollider();
    static void _PlayAnimation(const Ref<Parts::DrawObject>& drawing, const std::string& label, bool loop);
    static void _PlayChoice(const Ref<Parts::DrawObject>& drawing, const Parts::DrawObject::AnimationInfo& info,
                            bool addsCallback);
    Routine _Change(Ref<FarmItemResource> rItem, AnimationChoice choice, Callback<> complete);
    void _ReplaceShadow(const FarmItemResource& resource);
    float _Mirrored(float x) const { return DrawObject && DrawObject->IsFlip() ? -x : x; }

    // Replaces the children, and ends when they are playing.
    Routine _LoadChildren(Ref<FarmItemResource> res);
    void _RemoveChildren();
    void SetupOtomoEffect(const FarmItemResource& res);
    void AddOtomoEffect(int id, const char* suffix, HObjectItemType kind);
    void AddOtomoWindow(const FarmItemResource& rItem);
    void InitOtomoEffect(const Handle<HObjectDrawnItem>& child, const FarmItemResource& res);
    void _EffectUpdate();
    void _PlayAnimationChilds(const std::string& playLabel);

    int _nowResouceNo = 0;
    std::vector<Handle<HObjectIcon>> _icons;
    std::vector<Handle<HObjectIcon>> _leavingIcons;
    Handle<HObjectHpBar> _hpBar;
    std::vector<Handle<HObjectDrawnItem>> _childs;
    Ref<Job> _childsUpdate;
    Ref<Job> _colliderUpdate;
};

}  // namespace MrlApp::Parts
