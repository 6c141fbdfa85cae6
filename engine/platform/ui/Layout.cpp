/*
 * Runs all enabled layout controllers once a frame, first for widths and then for heights. On each
 * axis the fitters size their objects from the deepest up, then the groups place their children
 * from the top down. Controllers enter and leave one shared list as they are enabled and disabled,
 * while LayOutNow runs the same passes over a temporary list for one subtree. Each group measures
 * its children through ContentExtent, which serves both a fitter asking for the preferred size and
 * the group's own alignment.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/base/FrameLoop.h"
#include "platform/ui/Graphic.h"

namespace Platform {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(ContentFitter);

class LayoutSystem {
public:
    struct Entry {
        LayoutController* controller;
        int depth = 0;
    };

    static inline std::vector<Entry> live;

    // The list must not change during a run: enabling or disabling a controller from Fit or
    // Arrange would invalidate the iterators over the live one. Depths are counted afresh each
    // time, because an object may have a new parent since the last run.
    static void Run(std::vector<Entry>& entries) {
        for (Entry& entry : entries) {
            entry.depth = 0;
            for (auto object = entry.controller->Owner(); object; object = object->Parent()) ++entry.depth;
        }
        if (!std::ranges::is_sorted(entries, {}, &Entry::depth)) std::ranges::stable_sort(entries, {}, &Entry::depth);
        for (const int axis : {0, 1}) {
            // Backwards, so that a nested group has its final size before its parent's fitter
            // measures it. Arrange then goes forwards, since a parent may resize a child whose own
            // room depends on that.
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->controller->Fit(axis);
            for (const Entry& entry : entries) entry.controller->Arrange(axis);
        }
    }
};

namespace {

const FrameSystem Layouts(FramePhase::Layout, [] { LayoutSystem::Run(LayoutSystem::live); });

Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

float FlexibilityOf(const SceneObject& child) {
    const auto element = child.GetComponent<LayoutElement>();
    return element ? element->flexible : 0;
}

// The last item has no spacing after it: 3 cells of 100 with spacing 10 take 3 * 110 - 10 = 320.
// Zero items take 0, not minus one spacing.
float ExtentOf(int count, float size, float spacing) { return count == 0 ? 0 : count * (size + spacing) - spacing; }

}  // namespace

void LayoutController::OnEnable() { LayoutSystem::live.push_back({this}); }

void LayoutController::OnDisable() {
    std::erase_if(LayoutSystem::live, [this](const auto& entry) { return entry.controller == this; });
}

void LayoutController::LayOutNow(const Handle<SceneObject>& root) {
    std::vector<LayoutSystem::Entry> entries;
    for (const auto& controller : root->GetComponentsInChildren<LayoutController>()) {
        if (controller->IsEnabled()) entries.push_back({controller.Get()});
    }
    LayoutSystem::Run(entries);
}

std::vector<SceneObject*> LayoutGroup::Members() const {
    std::vector<SceneObject*> members;
    members.reserve(Owner()->ChildCount());
    for (const Ref<SceneObject>& child : Owner()->ChildList()) {
        // One that goes at the end of this frame would leave a gap in this frame's drawing.
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        const auto element = child->GetComponent<LayoutElement>();
        if (!element || !element->ignoreLayout) members.push_back(child.Get());
    }
    return members;
}

float LayoutGroup::_Padding(int axis, bool isEnd) const {
    // Indices into top, right, bottom, left, by axis and then start or end. The modulo serves the
    // shorter lists: with two values left is 3 % 2 = 1 and bottom is 2 % 2 = 0, and with one value
    // every side is 0.
    constexpr int Sides[2][2] = {{3, 1}, {0, 2}};
    return padding.empty() ? 0 : padding[Sides[axis][isEnd] % padding.size()];
}

float LayoutGroup::PreferredSize(int axis) const {
    return ContentExtent(axis) + _Padding(axis, false) + _Padding(axis, true);
}

float LayoutGroup::Room(int axis) const { return Owner()->Size()[axis] - _Padding(axis, false) - _Padding(axis, true); }

float LayoutGroup::AlignedStart(int axis, float extent) const {
    // The anchors count row by row in threes, so the column or row gives 0, 1 or 2 halves of the
    // free room. With room 300 and extent 100 the start is 0, 100 or 200; content larger than the
    // room gets a negative start unless it is aligned to the left or top.
    const int halves = axis == 0 ? ToInt(alignment) % 3 : ToInt(alignment) / 3;
    return (Room(axis) - extent) * halves / 2;
}

void LayoutGroup::Place(SceneObject& child, int axis, float start, float size) const {
    // Read before the anchors change, as the size of a stretched object depends on them. The other
    // axis keeps this size.
    const Vec2 before = child.Size();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(WithAxis(before, axis, size));
    start += _Padding(axis, false);
    // Start counts down from the top while y points up, hence the minus signs. A start of 10, a
    // size of 40 and a pivot in the middle give -10 - 20 = -30.
    const float position = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(WithAxis(child.AnchoredPosition(), axis, position));
}

float LineLayout::ContentExtent(int axis) const {
    const std::vector<SceneObject*> members = Members();
    float extent = axis == _axis ? ExtentOf(CountOf(members), 0, spacing) : 0;
    for (const SceneObject* child : members) {
        const float size = child->Size()[axis];
        // Flexible children add only their spacing, so a fitter along the line leaves them no room
        // beyond its minimum.
        extent = axis == _axis ? extent + (FlexibilityOf(*child) > 0 ? 0 : size) : std::max(extent, size);
    }
    return extent;
}

void LineLayout::Arrange(int axis) {
    const std::vector<SceneObject*> members = Members();
    if (axis != _axis) {
        for (SceneObject* child : members) {
            const float size = stretch ? Room(axis) : child->Size()[axis];
            Place(*child, axis, AlignedStart(axis, size), size);
        }
        return;
    }

    float shares = 0;
    for (const SceneObject* child : members) shares += FlexibilityOf(*child);
    const float fixed = ContentExtent(axis);
    // With room 340 and fixed 140, children of flexibility 1 and 3 get 50 and 150 of the spare
    // 200. When the fixed part overflows, flexible children shrink to zero.
    const float spare = shares > 0 ? std::max(Room(axis) - fixed, 0.f) : 0;
    float start = AlignedStart(axis, fixed + spare);
    for (SceneObject* child : members) {
        const float flexibility = FlexibilityOf(*child);
        const float size = flexibility > 0 ? spare * flexibility / shares : child->Size()[axis];
        Place(*child, axis, start, size);
        start += size + spacing;
    }
}

int GridLayout::_ColumnCount() const {
    constexpr float Slack = 0.01f;
    // One spacing is added because the last column needs none: room 320, cells of 100 and spacing
    // 10 give 330 / 110 = 3. The slack stops a rounding error just below a whole number from
    // costing a column.
    return columns > 0 ? columns : std::max(FloorToInt((Room(0) + spacing.x + Slack) / (cellSize.x + spacing.x)), 1);
}

// A short first row keeps the place that it has in a full grid.
float GridLayout::ContentExtent(int axis) const {
    const int across = _ColumnCount();
    // Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    return ExtentOf(axis == 0 ? across : (CountOf(Members()) + across - 1) / across, cellSize[axis], spacing[axis]);
}

void GridLayout::Arrange(int axis) {
    const int across = _ColumnCount();
    const float start = AlignedStart(axis, ContentExtent(axis));
    int index = 0;
    for (SceneObject* child : Members()) {
        const int cell = axis == 0 ? index % across : index / across;
        Place(*child, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

void ContentFitter::Fit(int axis) {
    if (!(axis == 0 ? horizontal : vertical)) return;
    const auto resize = [&](float size) {
        Owner()->SetSize(WithAxis(Owner()->Size(), axis, std::max(size, minimum[axis])));
    };
    // A group wins over a graphic on the same object, such as a panel's background.
    if (const auto group = GetComponent<LayoutGroup>()) {
        resize(group->PreferredSize(axis));
    } else if (const auto graphic = GetComponent<Graphic>()) {
        resize(graphic->PreferredSize()[axis]);
    }
}

}  // namespace Platform
