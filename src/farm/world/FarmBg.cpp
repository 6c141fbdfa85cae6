/*
 * Draws the farm's ground and fences and hands out the templates for its decor. InitData stores
 * the parent, loads the season and then the map's boundary. ChangeSeason loads one ordered list of
 * templates and passes it to _Dress, which rebuilds the ground from the leading ones and keeps the
 * rest for GetFarmObjPartsTemplate. LoadAreaData separately reads the plan whose prefab numbers
 * index those kept templates. Fences hang under their own node, so a season change leaves them
 * standing.
 */
#include "farm/world/FarmBg.h"

#include "common/GameExtention.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/FarmType.h"
#include "farm/world/map/FarmMap.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(FarmBg);

namespace {

constexpr auto AreaDataBundleName = "downloads/farm/data.ab";
constexpr Vec3 GroundPosition{0, 0, -1};

constexpr std::array PieceNames{"FarmBg_00", "FarmBg_10", "FarmBg_01", "FarmBg_11"};
// The layout data counts on this order.
constexpr std::array FarmObjTemplateNames{
    "tree00",     "tree01",  "tree02",  "rock00_sea", "rock01_sea", "rock02_sea", "rock03_sea", "rock04_sea",
    "rock05_sea", "rock00",  "rock01",  "rock02",     "rock03",     "rock04",     "rock05",     "grass00",
    "grass01",    "grass02", "grass03", "grass04",    "grass05",    "grass06",    "grass07",    "grass08",
    "grass09",    "grass10", "grass11", "grass12",    "grass13"};

struct BoundraryData {
    TemplateNo templateNo;
    // From the area's centre.
    Vec2 offset;
};

// Clockwise from the upper left; each corner follows the side of its index.
constexpr std::array<BoundraryData, 4> Sides{{{TemplateNo::BoundLine1, {-106, 53}},
                                              {TemplateNo::BoundLine0, {107, 53}},
                                              {TemplateNo::BoundLine1, {107, -54}},
                                              {TemplateNo::BoundLine0, {-106, -54}}}};
constexpr std::array<BoundraryData, 4> Corners{{{TemplateNo::BoundCorner0, {0, 105}},
                                                {TemplateNo::BoundCorner1, {211, 0}},
                                                {TemplateNo::BoundCorner2, {1, -106}},
                                                {TemplateNo::BoundCorner3, {-208, 0}}}};

// A side's rope runs this many cells outside its area's edge, and along a side, from its first corner to its next,
// each cell is this step.
constexpr float RopeOutside = 0.44f;
constexpr int SideCells = FarmType::AreaGridW;
constexpr std::array<Vec2, 4> SideSteps{{{24, 12}, {24, -12}, {-24, -12}, {-24, 12}}};

Handle<SceneObject> CreateAt(std::string name, const Handle<SceneObject>& parent, Vec3 position) {
    const auto object = SceneObject::Create(std::move(name), parent);
    object->SetLocalPosition(position);
    return object;
}

}  // namespace

Routine FarmBg::LoadAreaData() {
    const auto bundle = GameManager::Loader()->LoadResource(AreaDataBundleName);
    co_await bundle;
    // Parsed into an object of our own before the bundle is unloaded, since the text comes out of
    // that bundle.
    _areaDataJson = FromJson<AreaDataJson>(bundle->Load<TextAsset>("farm_obj")->text);
    GameManager::Loader()->UnloadResource(AreaDataBundleName);
}

Routine FarmBg::InitData(Handle<SceneObject> parent, Season season, Ref<FarmMap> farmMap) {
    // Set first, because _Dress creates the ground under it while ChangeSeason runs.
    _parent = parent;
    co_await ChangeSeason(season);
    co_await farmMap->LoadBoundry();
}

Routine FarmBg::ChangeSeason(Season season) {
    // Unknown is let through: _season starts as Unknown, so a first call with it must still load,
    // and falls back to spring below.
    if (season == _season && season != Season::Unknown) co_return;
    _season = season >= Season::Spring && season <= Season::Winter ? season : Season::Spring;
    _isUpdateSeason = true;
    ScopeExit end([this] { _isUpdateSeason = false; });

    // The ground pieces must lead, as _Dress splits the result at PieceNames.size(). With four of
    // them, templates[4] is tree00 and becomes decor index 0.
    std::vector<std::string> names(PieceNames.begin(), PieceNames.end());
    names.insert(names.end(), FarmObjTemplateNames.begin(), FarmObjTemplateNames.end());
    co_await FarmTemplates::LoadAll(fmt::format("downloads/farm/bg{}.ab", ToInt(_season)), names,
                                    Bind(this, &FarmBg::_Dress));
}

void FarmBg::_Dress(const std::vector<Ref<Template>>& templates) {
    if (!_bg) _bg = SceneObject::Create("FarmBG", _parent);
    GameExtention::ClearChildAll(_bg);
    for (const auto& piece : std::span(templates).first(PieceNames.size()))
        piece->Instantiate(_bg)->SetLocalPosition(GroundPosition);
    _farmObjTemplates.assign(templates.begin() + PieceNames.size(), templates.end());
}

Ref<Template> FarmBg::GetFarmObjPartsTemplate(int index) const {
    // Until a season has been dressed the list is empty, so every index gives null.
    return index >= 0 && index < CountOf(_farmObjTemplates) ? _farmObjTemplates[index] : nullptr;
}

Handle<SceneObject> FarmBg::BoundaryTop() {
    if (!_boundaryTop) _boundaryTop = CreateAt("BoundaryTop", _parent, GroundPosition);
    return _boundaryTop;
}

void FarmBg::AddBoundry(const Handle<FarmManager>& farmMgr, int areaNo, float x, float y, bool isX0, bool isY0,
                        bool isX1, bool isY1, std::array<bool, 4> isCornerOwned) {
    // Each area gets its own node at its centre, which lets the piece offsets be the same for
    // every area.
    const auto area = CreateAt(std::to_string(areaNo), BoundaryTop(), {x, y, 0});
    const auto put = [&](const BoundraryData& piece) {
        const auto object = farmMgr->FarmTemplates->GetTemplate(piece.templateNo)->Instantiate(area);
        object->SetLocalPosition(piece.offset);
        return object;
    };
    // In the order of Sides, so that one index picks the flag, the piece and the step.
    const std::array isOpen{isX0, isY0, isX1, isY1};
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        if (!isOpen[side]) continue;
        const auto piece = put(Sides[side]);
        // Where owned land lies beyond a corner, the land turns inwards there or touches that land at the corner: the
        // rope outside it runs on from this one, which stops where it meets it, or the two would cross in an X.
        const std::size_t previous = (side + Sides.size() - 1) % Sides.size();
        // A side starts at the corner of the side before it: side 0 starts at corner 3, as (0 + 4
        // - 1) % 4 = 3, and ends at corner 0.
        const float trimStart = isCornerOwned[previous] ? RopeOutside : 0;
        const float trimEnd = isCornerOwned[side] ? RopeOutside : 0;
        if (trimStart == 0 && trimEnd == 0) continue;
        const float scale = (SideCells - trimStart - trimEnd) / SideCells;
        // Moving by half the difference of the trims keeps the untrimmed end in place. With only
        // the start of side 0 trimmed, the shift is (24, 12) * 0.22 = (5.28, 2.64), which takes
        // (-106, 53) to (-100.72, 55.64). With both ends trimmed it is zero and the rope just
        // shortens.
        piece->SetLocalPosition(Sides[side].offset + SideSteps[side] * ((trimStart - trimEnd) / 2));
        const Vec3 drawn = piece->LocalScale();
        // Multiplied onto the scale that the piece came with, so the template's own proportions
        // are kept.
        piece->SetLocalScale(Vec3{drawn.x * scale, drawn.y * scale, drawn.z});
    }
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        // A corner is put only where both sides that meet there are open; the modulo pairs side 3
        // with side 0 for the left corner.
        if (isOpen[side] && isOpen[(side + 1) % Sides.size()]) put(Corners[side]);
    }
}

// Empties the node but keeps it for the next fences. AddBoundry only adds pieces, so fencing an
// area anew needs this call first.
void FarmBg::RemoveBoundries() { GameExtention::ClearChildAll(BoundaryTop()); }

}  // namespace MrlApp::Scenes::Farm
