#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Template;
}

namespace MrlApp::Scenes::Farm {

// What lies under the items: the season's ground, the boundary of the owned land, and the plan of the other areas'
// decor.
class FarmBg : public Component {
public:
    struct Item {
        // From the centre of the area's first cell, with y down.
        float x = 0;
        float y = 0;
        bool isFlip = false;
        // For GetFarmObjPartsTemplate.
        int prefab = 0;
        FIELDS(x, y, isFlip, prefab);
    };
    struct AreaData : Object {
        int areaNo = 0;
        std::vector<Item> items;
        FIELDS(areaNo, items);
    };
    struct AreaDataJson : Object {
        std::vector<Ref<AreaData>> areas;
        FIELDS(areas);
    };

    Routine LoadAreaData();
    Routine InitData(Handle<SceneObject> parent, Season season, Ref<FarmMap> farmMap);
    // The old ground stays until the new one is there.
    Routine ChangeSeason(Season season);
    bool IsUpdateSeason() const { return _isUpdateSeason; }

    // Null before LoadAreaData has ended.
    const Ref<AreaDataJson>& GetFarmObjPartsArea() const { return _areaDataJson; }
    // In the present season's look; null for an unknown index.
    Ref<Template> GetFarmObjPartsTemplate(int index) const;

    // Fences in the area whose centre is at (x, y). The flags name its open sides: towards a smaller gridX, a smaller
    // gridY, a larger gridX and a larger gridY. `isCornerOwned` says, clockwise from the top corner, whether the area
    // diagonally beyond each corner is owned: where a side ends there against owned land, the rope turns inwards.
    void AddBoundry(const Handle<FarmManager>& farmMgr, int areaNo, float x, float y, bool isX0, bool isY0, bool isX1,
                    bool isY1, std::array<bool, 4> isCornerOwned = {});
    void RemoveBoundries();
    Handle<SceneObject> BoundaryTop();

private:
    void _Dress(const std::vector<Ref<Template>>& templates);

    Handle<SceneObject> _parent;
    Handle<SceneObject> _bg;
    Handle<SceneObject> _boundaryTop;
    Season _season = Season::Unknown;
    bool _isUpdateSeason = false;
    Ref<AreaDataJson> _areaDataJson;
    std::vector<Ref<Template>> _farmObjTemplates;
};

}  // namespace MrlApp::Scenes::Farm
