/// Functions of a curve's parameter that vanish where a construction touches the curve.
#pragma once

#include "geometry/CurveEvaluation.h"

#include <ZUKMathFunctionX.h>

/// Half the squared product of the curve's derivative with the construction's normal at the curve point.
class ZUKSquaredTangentVectorBase : public ZUKMathFunctionX
{
public:
    bool QueryCapability(int code) const override { return code == Evaluation; }
    double Eval(const double& parameter) const override;

    /// The unit normal, at that curve point, of the construction through it. Fails when there is none.
    virtual HRESULT ComputeDirection(const ZUKMathPoint2D& onCurve, ZUKMathVector2D& normal) const = 0;

protected:
    explicit ZUKSquaredTangentVectorBase(QVDCurve2D& curve) : _Curve(&curve) {}

    ZUKHandle<QVDCurve2D> _Curve;
};

/// The line from a point.
class ZUKSquareDOTFromCrvAndTgtPt final : public ZUKSquaredTangentVectorBase
{
public:
    ZUKSquareDOTFromCrvAndTgtPt(QVDCurve2D& curve, plexor::Vec2 point)
        : ZUKSquaredTangentVectorBase(curve), _Point(point)
    {
    }

    const char* IsA() const override { return "ZUKSquareDOTFromCrvAndTgtPt"; }
    std::unique_ptr<ZUKMathFunctionX> Duplicate() const override;
    HRESULT ComputeDirection(const ZUKMathPoint2D& onCurve, ZUKMathVector2D& normal) const override;

private:
    plexor::Vec2 _Point;
};

/// The circle of a given radius through a point.
class ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt final : public ZUKSquaredTangentVectorBase
{
public:
    ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt(QVDCurve2D& curve, plexor::Vec2 point, double radius)
        : ZUKSquaredTangentVectorBase(curve), _Point(point), _Radius(radius)
    {
    }

    const char* IsA() const override { return "ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt"; }
    std::unique_ptr<ZUKMathFunctionX> Duplicate() const override;
    HRESULT ComputeDirection(const ZUKMathPoint2D& onCurve, ZUKMathVector2D& normal) const override;

    /// Of the two circles through a curve point, the centre that lies farther from the tangent there.
    std::optional<plexor::Vec2> CentreThrough(plexor::Vec2 onCurve, plexor::Vec2 tangent) const;

private:
    plexor::Vec2 _Point;
    double _Radius;
};

/// The circle through two points.
class ZUKSquare3PtsCirclefromCrvAndTgtPt final : public ZUKSquaredTangentVectorBase
{
public:
    ZUKSquare3PtsCirclefromCrvAndTgtPt(QVDCurve2D& curve, plexor::Vec2 first, plexor::Vec2 second)
        : ZUKSquaredTangentVectorBase(curve), _First(first), _Second(second)
    {
    }

    const char* IsA() const override { return "ZUKSquare3PtsCirclefromCrvAndTgtPt"; }
    std::unique_ptr<ZUKMathFunctionX> Duplicate() const override;
    HRESULT ComputeDirection(const ZUKMathPoint2D& onCurve, ZUKMathVector2D& normal) const override;

    std::optional<plexor::Circle2> CircleThrough(plexor::Vec2 onCurve) const;

private:
    plexor::Vec2 _First;
    plexor::Vec2 _Second;
};
