#pragma once

#include "platform/render/TextLayout.h"
#include "platform/scene/Component.h"

namespace Platform {

// Sets sizes or places in every frame's layout phase: all widths first, then all heights, since the
// height of a text follows from its width.
class LayoutController : public Component {
public:
    // Lays out everything at and below the object now, for code that needs the result at once.
    static void LayOutNow(const Handle<SceneObject>& root);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    // Axis 0 is x, 1 is y. Fit runs from the leaves up, then Arrange from the roots down.
    virtual void Fit(int /*axis*/) {}
    virtual void Arrange(int /*axis*/) {}
};

// How a layout group treats this child.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // Its share of the room that the other children of a row or column leave.
    float flexible = 0;
    FIELDS(ignoreLayout, flexible);
};

// Places its active children.
class LayoutGroup : public LayoutController {
public:
    // All sides; vertical and horizontal; or top, right, bottom and left.
    std::vector<float> padding;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FIELDS(padding, alignment);

    // The children's extent with the padding.
    float PreferredSize(int axis) const;

protected:
    std::vector<SceneObject*> Members() const;
    // Within the padding.
    float Room(int axis) const;
    // Where content of that extent starts: from the left or the top of the room.
    float AlignedStart(int axis, float extent) const;
    void Place(SceneObject& child, int axis, float start, float size) const;

private:
    virtual float ContentExtent(int axis) const = 0;
    float _Padding(int axis, bool isEnd) const;
};

// A row or a column. Children keep their size, unless they are flexible or the group stretches them.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Across the line, every child fills the room.
    bool stretch = false;
    FIELDS_AFTER(LayoutGroup, spacing, stretch);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float ContentExtent(int axis) const override;
    void Arrange(int axis) override;

    int _axis;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    GridLayout() { alignment = TextAnchor::UpperCenter; }

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    // 0: as many as fit.
    int columns = 0;
    FIELDS_AFTER(LayoutGroup, cellSize, spacing, columns);

private:
    float ContentExtent(int axis) const override;
    void Arrange(int axis) override;
    int _ColumnCount() const;
};

// Sizes its object to the layout group or the graphic on it.
class ContentFitter : public LayoutController {
public:
    bool horizontal = false;
    bool vertical = false;
    // It grows past this with its content, and never shrinks below it: a title's ribbon as wide as its window's.
    Vec2 minimum{0, 0};
    FIELDS(horizontal, vertical, minimum);

private:
    void Fit(int axis) override;
};

}  // namespace Platform
