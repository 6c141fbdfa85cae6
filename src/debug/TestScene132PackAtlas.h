#pragma once

#include "common/Prelude.h"

namespace Platform {
class Button;
class Dropdown;
class InputField;
class Slider;
class TapGesture;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectFarmItemMaster;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Tests {

// One master farm item's drawing, with its name and thumbnail: switch the item, play any animation, flip it, line up
// eight copies around it, add and remove state icons and the HP gauge, and scale the camera.
class TestScene132PackAtlas : public Component {
public:
    // The sample game's first crop.
    static constexpr int FirstItem = 1010;
    static constexpr auto _subParentObjName = "subs";
    static constexpr std::array<std::pair<int, int>, 8> subPositoins = {
        {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    static constexpr std::array<float, 8> subOrders = {-7, -8, -9, -4, -6, -1, -2, -3};

    // The next id up or down that the farm item table holds; none when there is none.
    static std::optional<int> NextItemId(int from, bool isUp);

private:
    void OnBegin() override;
    void OnDestroy() override;
    Routine _Start();
    Routine _CreateItem(std::string name, int farmItemId, Handle<SceneObject> parent, Vec3 pos, float depth);
    void _changeTumbnail();
    void _Tapped();
    void _OnCameraScale(float scale);
    void _Lineup();
    void _SetLineup(bool isLineup);

    Ref<Parts::ThumbnailManager> _thumbnailManager;
    Handle<Parts::HObjectFarmItemMaster> _base;
    Handle<InputField> _itemField;
    Handle<Text> _itemName;
    Handle<Button> _change, _lineup, _lineupCancel;
    Handle<TapGesture> _tap;
    Ref<Job> _tapListener;
    Vec2 halfGridSize{0, 0};
    bool _isLineup = false;
};

}  // namespace MrlApp::Tests
