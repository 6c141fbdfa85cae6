#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/map/MapPutData.h"

namespace Platform {
class CircleCollider;
class SpriteRenderer;
class Template;
}  // namespace Platform

namespace MrlApp::Scenes::Farm {

// A tile under each cell of a preview: all green when it fits, else red where it does not and yellow where it does.
class PartsGrid : public Component {
public:
    static constexpr auto ObjectName = "PartsGrid";

    static Handle<PartsGrid> Create(const Handle<FarmManager>& farmMgr, const Handle<IItemBase>& target);
    static Handle<PartsGrid> Create(const Handle<FarmManager>& farmMgr, const Handle<IItemBase>& target, int width,
                                    int height, int sortingOrder, bool isCollider);
    static void Delete(const Handle<PartsGrid>& grid);

    // Sets the data for the whole item at once.
    void ClearGrid(bool isOk);
    // Colours the tiles from the data.
    void UpdateGrid(int gridX, int gridY, bool isFlip, int hitAssetId);

    MapPutData& GetData() { return _data; }
    const Handle<IItemBase>& GetTarget() const { return _target; }
    const Handle<CircleCollider>& GetCollider() const { return _collider; }

private:
    void Setup(const Handle<IItemBase>& target, const Ref<Template>& tile, int width, int height, int sortingOrder,
               bool isCollider);
    void OnLateFrame() override;

    Handle<IItemBase> _target;
    // Row after row.
    std::vector<Handle<SpriteRenderer>> _map;
    MapPutData _data;
    Handle<CircleCollider> _collider;
};

}  // namespace MrlApp::Scenes::Farm
