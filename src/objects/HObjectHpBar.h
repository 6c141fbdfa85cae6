#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"
#include "objects/HObject.h"

namespace MrlApp::Parts {

class HObjectItem;

// The gauge above a companion, which follows its vitality. It keeps its size on the screen.
class HObjectHpBar : public HObject {
public:
    // Hidden until MoveIn.
    static Handle<HObjectHpBar> CreateInstance(const Handle<HObjectItem>& item, const Ref<UserOtomo>& otomo);

    bool IsDone() const override { return true; }
    void Dispose() override { StopAndClear(_watch); }

    // From 0 to 1.
    float Value() const { return _barScale; }
    void SetValue(float value);
    void hpUpdate();

    void MoveIn(float x, float y);
    int Order() const override;
    void SetOrder(int order) override;
    void SetColor(float r, float g, float b);
    void SetAlpha(float a);
    void UpdateCameraScale() override { _hpGo->SetLocalScale(CameraScale()); }

private:
    void _Setup(const Handle<HObjectItem>& item, const Ref<UserOtomo>& otomo);
    void _Tint(Color color);

    Handle<SceneObject> _hpGo, _hpBar, _hpBarMax, _hpBarFrame;
    Ref<UserOtomo> _otomo;
    Ref<Job> _watch;
    float _barScale = 0;
    Color _color;
};

}  // namespace MrlApp::Parts
