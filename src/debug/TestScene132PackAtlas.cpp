/*
 * Shows one farm item in front of the camera and lets its id, animation, flip, icons, gauge and
 * camera scale be changed from the panel. _Start creates the item, waits for it and then binds the
 * controls, since most handlers use _base directly. The id field is the single source for the next
 * item: the arrows just rewrite its text, a watch checks that text, and the change button reads
 * it. _Lineup adds copies of the current item under one parent object, so that cancelling can
 * remove them together.
 */
#include "debug/TestScene132PackAtlas.h"

#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "farm/Farm.h"
#include "objects/HObjectFarmItemMaster.h"
#include "objects/HObjectIcon.h"
#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132PackAtlas);

namespace {

constexpr float BaseDepth = -5;
constexpr int ItemOrder = 10;
// Destroy is taken as the highest icon number; the random draw for BTN_IconAdd depends on that.
constexpr int IconMax = ToInt(StateIcon::Destroy);

// Text that is no number counts as 0. From there the right arrow leads to the first existing id,
// and the left arrow finds nothing.
int ParsedId(const Handle<InputField>& field) { return Strings::ParseInt(field->GetText()).value_or(0); }

}  // namespace

// Steps over ids that the table lacks. With 5 and 8 present and nothing between them, going up
// from 5 gives 8, and going down from 8 gives 5. At either end the result is empty.
std::optional<int> TestScene132PackAtlas::NextItemId(int from, bool isUp) {
    const auto& table = *GameManager::MasterData->FarmItems;
    const int last = CountOf(table.indexes) - 1;
    if (isUp) {
        // The lower bound of 1 catches negative input: from -7 the search begins at 1 instead of
        // walking through ids that cannot exist.
        for (int id = std::max(from + 1, 1); id <= last; ++id) {
            if (table.IsExist(id)) return id;
        }
    } else {
        // An id beyond the table's index starts the search at its end.
        for (int id = std::min(from - 1, last); id >= 1; --id) {
            if (table.IsExist(id)) return id;
        }
    }
    return std::nullopt;
}

void TestScene132PackAtlas::OnBegin() { StartRoutine(this, _Start()); }

void TestScene132PackAtlas::OnDestroy() {
    // The object can be destroyed while _Start still waits for the game, before the manager has
    // been made.
    if (_thumbnailManager) _thumbnailManager->Dispose();
    StopAndClear(_tapListener);
}

Routine TestScene132PackAtlas::_Start() {
    co_await GameManager::Ready();
    // Its drawings stand where the camera looks, whatever the farm behind them.
    if (const auto camera = GameManager::MainCamera()) {
        const Vec3 look = camera->Owner()->Position();
        Owner()->SetPosition(Vec3{look.x, look.y, 0});
    }
    _thumbnailManager = Make<Parts::ThumbnailManager>();
    // Half the distance between two diagonal neighbours among the cells. _Lineup uses it to place
    // copies, so it is set before that button is bound.
    halfGridSize = (Scenes::Farm::FarmCellPoint(0, 0) - Scenes::Farm::FarmCellPoint(1, 1)) * 0.5f;
    _tap = Owner()->GetOrAddComponent<TapGesture>();
    _tapListener = _tap->onTapped.Add(Bind(this, &TestScene132PackAtlas::_Tapped));

    // This must be awaited: _CreateItem gives the object its name as the last step, and the lookup
    // of "base" on the next line depends on that name.
    co_await _CreateItem("base", FirstItem, Owner(), {}, BaseDepth);
    _base = Owner()->Require<Parts::HObjectFarmItemMaster>("base");
    const auto card = Owner()->Require<SceneObject>("CV_ItemThumbnail_00");
    _itemName = card->Require<Text>("TX_ItemName");
    if (const auto master = _base->MItem()) _itemName->SetPlainText(master->Info.CommonName());
    _changeTumbnail();

    const auto list = Owner()->Require<Dropdown>("DD_AnimList");
    list->ClearOptions();
    list->AddOptions(std::vector<std::string>(AnimationName::Animations.begin(), AnimationName::Animations.end()));
    // Set without notice, so that filling the list to match the running animation is not itself
    // taken for a choice.
    list->SetValueWithoutNotify(AnimationName::ExchangeNameToNo(_base->PlayAnimationName()));
    Watch(
        Owner(), [list] { return list->Value(); }, Bind(this, [this](int no) {
            if (_base) _base->PlayAnimation(AnimationName::ExchangeNoToName(no), true);
        }));

    _itemField = Owner()->Require<InputField>("IF_FarmItemId");
    _itemField->SetText(std::to_string(FirstItem));
    // Makes the handler for either arrow. It starts from the text as it stands at the press, typed
    // ids included, and leaves the field alone when there is no further id.
    const auto step = [this](bool isUp) {
        return Bind(this, [this, isUp] {
            if (const auto id = NextItemId(ParsedId(_itemField), isUp)) _itemField->SetText(std::to_string(*id));
        });
    };
    Require<Button>("BTN_ChangeLeft")->onClick.Add(Owner(), step(false));
    Require<Button>("BTN_ChangeRight")->onClick.Add(Owner(), step(true));
    _change = Require<Button>("BTN_Change");
    Watch(
        Owner(), [this] { return _itemField->GetText(); }, Bind(this, [this](std::string text) {
            // The button is open just for ids that the table has, so the change handler can use
            // the parsed number without testing it again.
            _change->SetInteractable(!text.empty() &&
                                     GameManager::MasterData->FarmItems->IsExist(ParsedId(_itemField)));
        }));
    _change->onClick.Add(Owner(), Bind(this, [this] {
                             // Name and thumbnail are refreshed in the callback and not after the
                             // call, because they are read from _base, which has to carry the new
                             // item by then.
                             _base->ChangeItem(ParsedId(_itemField),
                                               Bind(this,
                                                    [this] {
                                                        if (const auto master = _base->MItem())
                                                            _itemName->SetPlainText(master->Info.CommonName());
                                                        _changeTumbnail();
                                                    }),
                                               Season::Unknown, {}, true);
                         }));
    Require<Button>("BTN_Flip")->onClick.Add(Owner(), Bind(this, [this] { _base->Flip(!_base->IsFlip()); }));
    _lineup = Require<Button>("BTN_Lineup");
    _lineupCancel = Require<Button>("BTN_LineupCancel");
    _lineup->onClick.Add(Owner(), Bind(this, &TestScene132PackAtlas::_Lineup));
    _lineupCancel->onClick.Add(Owner(), Bind(this, [this] {
                                   // The copies are children of this one object, so destroying it
                                   // removes them all. If it is already gone, just the buttons are
                                   // reset.
                                   if (const auto subs = Owner()->FindDirectChild(_subParentObjName)) subs->Destroy();
                                   _SetLineup(false);
                               }));
    _SetLineup(false);

    const auto slider = Require<Slider>("S_CameraScale");
    // Applied once by hand, as the listener reports later changes and the camera would otherwise
    // not match the slider at the start.
    _OnCameraScale(slider->Value());
    slider->onValueChanged.Add(Owner(), Bind(this, &TestScene132PackAtlas::_OnCameraScale));
    Require<Button>("BTN_IconAdd")->onClick.Add(Owner(), Bind(this, [this] {
                                                    _base->AddIcon(
                                                        static_cast<StateIcon>(Random::Range(0, IconMax + 1)));
                                                }));
    Require<Button>("BTN_IconDel")->onClick.Add(Owner(), Bind(this, [this] {
                                                    const auto& icons = _base->StateIcons();
                                                    // Takes the icon at the front of the list; with no
                                                    // icon, or an empty first entry, the press does
                                                    // nothing.
                                                    if (!icons.empty() && icons.front())
                                                        _base->DelIcon(icons.front()->StateIcon());
                                                }));
    Require<Toggle>("TG_HPGauge")->Observe(Owner(), Bind(this, [this](bool isOn) {
                                               if (isOn) {
                                                   _base->AddHp();
                                               } else {
                                                   _base->DelHp();
                                               }
                                           }));
}

// Name, parent and position come by value because the coroutine still needs them after its wait,
// when a caller such as _Lineup has long returned.
Routine TestScene132PackAtlas::_CreateItem(std::string name, int farmItemId, Handle<SceneObject> parent, Vec3 pos,
                                           float depth) {
    const auto item = Parts::HObjectFarmItemMaster::CreateInstance(farmItemId, Season::Spring, parent, pos, true);
    // The wait also ends when the item is gone. This happens if the line-up is cancelled while its
    // copies still load, and the next line then leaves without touching the item.
    co_await Until([item] { return !item || item->IsDone(); });
    if (!item) co_return;
    item->SetOrder(ItemOrder);
    item->SetDepth(depth);
    item->Show();
    item->Owner()->name = std::move(name);
}

void TestScene132PackAtlas::_changeTumbnail() {
    // Without an item or its resource the old picture stays.
    const auto res = _base ? _base->Res() : nullptr;
    if (!res) return;
    _thumbnailManager->LoadImage(Owner()->Require<SceneObject>("CV_ItemThumbnail_00")->Require<RawImage>("IMG_Item"),
                                 res->thumbnail, false);
}

void TestScene132PackAtlas::_SetLineup(bool isLineup) {
    _isLineup = isLineup;
    _lineup->SetInteractable(!isLineup);
    _lineupCancel->SetInteractable(isLineup);
}

void TestScene132PackAtlas::_Lineup() {
    const auto subs = SceneObject::Create(_subParentObjName, Owner());
    subs->SetLocalPosition(Vec2{0, 0});
    const auto master = _base->MItem();
    // The item's own footprint is the spacing of the copies, with 1 by 1 assumed when there is no
    // master record. For a footprint of 2 by 3, a position entry of (1, -1) becomes cell (2, -3).
    const int w = master ? master->Spot.w : 1;
    const int h = master ? master->Spot.h : 1;
    for (int i = 0; i < CountOf(subPositoins); ++i) {
        const auto [x, y] = subPositoins[i];
        const Vec2 grid = Scenes::Farm::FarmCellPoint(w * x, h * y);
        const Vec2 start = Scenes::Farm::FarmGridStart();
        const Vec3 place{grid.x - (halfGridSize.x + start.x), grid.y - (start.y - halfGridSize.y), 0};
        // The copies are started without waiting, so they load side by side and appear as each one
        // is done. The index links a position to its drawing depth, so subOrders needs an entry
        // for each position.
        StartRoutine(this, _CreateItem(fmt::format("copy{}", i), master ? master->farmItemId : FirstItem, subs, place,
                                       subOrders[i]));
    }
    _SetLineup(true);
}

void TestScene132PackAtlas::_OnCameraScale(float scale) {
    // Maps the slider linearly to the camera size: 0 gives 100, 0.5 gives 200 and 1 gives 300.
    if (const auto camera = GameManager::MainCamera()) camera->orthographicSize = scale * 200 + 100;
}

void TestScene132PackAtlas::_Tapped() {
    const Vec2 screen = _tap->ScreenPosition();
    // A NaN coordinate names no point on the screen, and it would carry through the conversion to
    // world space into the search for colliders.
    if (std::isnan(screen.x) || std::isnan(screen.y)) return;
    const auto camera = GameManager::MainCamera();
    if (!camera || !_base) return;
    const Vec2 world = camera->ScreenToWorldPoint(screen);
    // An orthographic ray runs along z: what it hits are the colliders under the point.
    for (const auto& collider : Collider::PickAll(world)) {
        // The collider may sit on a child of the item, so the component is looked for upwards;
        // colliders that belong to no farm item are passed over.
        if (const auto item = collider->Owner()->GetComponentInParent<Parts::HObjectFarmItemMaster>()) {
            const Vec2 offset = Vec2(item->Owner()->LocalPosition()) - world;
            std::ignore = item->IsHit(offset.x, offset.y);
        }
    }
}

}  // namespace MrlApp::Tests
