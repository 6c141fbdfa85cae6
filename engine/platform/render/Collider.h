#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

// A shape in its object's own space that can be picked while it is live.
class Collider : public Component {
public:
    ~Collider() override;

    Vec2 offset{0, 0};
    FIELDS(offset);

    bool Contains(Vec2 worldPoint) const;
    // Every collider under the point: smaller z first, then the one enabled last.
    static std::vector<Handle<Collider>> PickAll(Vec2 worldPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point is measured from the offset.
    virtual bool _Contains(Vec2 point) const = 0;
    void _Unlist();

    // 0 while it is not live.
    std::uint64_t _listKey = 0;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    FIELDS_AFTER(Collider, size);

private:
    bool _Contains(Vec2 point) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    FIELDS_AFTER(Collider, radius);

private:
    bool _Contains(Vec2 point) const override;
};

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;
    FIELDS_AFTER(Collider, points);

private:
    bool _Contains(Vec2 point) const override;
};

}  // namespace Platform
