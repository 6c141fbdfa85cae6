#pragma once

#include "common/Prelude.h"

namespace Platform {
class LineRenderer;
}

namespace Common::Graph {

// A quadratic Bézier line. Call Begin, set the points and the look, then call End.
class BezierCurve : public Component {
public:
    int CurveCount() const { return _curveCount; }
    void SetCurveCount(int count);
    float LineWeight() const { return _lineWeight; }
    void SetLineWeight(float weight);
    Color LineColor() const { return _lineColor; }
    // False, and not settable, before Begin.
    bool UseWorldSpace() const;

    Vec3 HeadPoint;
    Vec3 TailPoint;
    // The control point.
    Vec3 TopPoint;
    FIELDS(_curveCount, _lineWeight, _lineColor, HeadPoint, TailPoint, TopPoint);

    virtual void Begin();
    virtual void End();
    // Rebuilds only the points.
    virtual void Flash();

    static Vec3 GetBezierCurvePoint(Vec3 p1, Vec3 p2, Vec3 tp, float time);

private:
    int _curveCount = 0;
    Handle<LineRenderer> _lineRenderer;
    float _lineWeight = 1;
    Color _lineColor;
};

}  // namespace Common::Graph
