/*
 * Samples a quadratic curve into the points of a line renderer on the same object. Begin fetches
 * that renderer, and End copies the look to it and has Flash rebuild the points. End and Flash use
 * the renderer unchecked, so Begin must have run.
 */
#include "core/graph/BezierCurve.h"

#include "platform/render/LineRenderer.h"

namespace Common::Graph {

REGISTER_COMPONENT(BezierCurve);

namespace {

constexpr int MaxCurveCount = 200;
constexpr float MinLineWeight = 1;
constexpr float MaxLineWeight = 100;

}  // namespace

void BezierCurve::SetCurveCount(int count) { _curveCount = Clamp(count, 0, MaxCurveCount); }

void BezierCurve::SetLineWeight(float weight) { _lineWeight = Clamp(weight, MinLineWeight, MaxLineWeight); }

bool BezierCurve::UseWorldSpace() const { return _lineRenderer && _lineRenderer->useWorldSpace; }

void BezierCurve::Begin() {
    if (_lineRenderer) return;
    _lineRenderer = Owner()->GetOrAddComponent<LineRenderer>();
    // The points are relative to the object, so the line moves with it.
    _lineRenderer->useWorldSpace = false;
}

void BezierCurve::End() {
    _lineRenderer->width = _lineWeight;
    _lineRenderer->color = _lineColor;
    Flash();
}

void BezierCurve::Flash() {
    std::vector<Vec3>& points = _lineRenderer->points;
    points.assign(1, HeadPoint);
    // A count of 0 skips the loop, and with it the division by the count.
    for (int step = 1; step <= _curveCount; ++step)
        points.push_back(GetBezierCurvePoint(HeadPoint, TailPoint, TopPoint, static_cast<float>(step) / _curveCount));
    // With a count of 0 this leaves a straight line from head to tail.
    points.push_back(TailPoint);
}

Vec3 BezierCurve::GetBezierCurvePoint(Vec3 p1, Vec3 p2, Vec3 tp, float time) {
    const float t = Clamp01(time);
    const float u = 1 - t;
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the curve bends towards
    // tp without reaching it unless the points coincide.
    return p1 * (u * u) + tp * (2 * u * t) + p2 * (t * t);
}

}  // namespace Common::Graph
