#pragma once

#include <ZUKBaseUnknown.h>
#include <ZUKSktConstraintType.h>
#include <ZUKSktGeometricTolerances.h>

#include <cmath>

class QVDCircle2D;
class QVDCurve2D;
class QVDEllipse2D;
class QVDLine2D;
class QVDPoint2D;
class ZUKISketchingElement;
class ZUKSketchingAssistantModel;
class ZUKSktConstraint;
class ZUKSktConstraintManager;

/// Finds the candidate constraint that one element of the sketch offers to the shape being drawn.
class ZUK_EXPORT ZUKSktConstraintQueryToolbox
{
public:
    // The searches, for the model's current shape at its decoded position. A candidate comes with `S_OK` and belongs
    // to the caller; without one, `cst` is neither read nor written. A shape that has no list of accesses gets `S_OK`
    // and no candidate.

    static HRESULT GetConstraintOnPoint(QVDPoint2D* point, ZUKSketchingAssistantModel& model,
                                        const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst);
    static HRESULT GetConstraintOnLine(QVDLine2D* line, ZUKSketchingAssistantModel& model,
                                       const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst);
    /// An axis of the sketch offers only to carry the shape's first access, if that is a point.
    static HRESULT GetConstraintOnAxisDir(QVDLine2D* axis, ZUKSketchingAssistantModel& model,
                                          const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst);
    static HRESULT GetConstraintOnCircle(QVDCircle2D* circle, ZUKSketchingAssistantModel& model,
                                         const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst);
    static HRESULT GetConstraintOnEllipse(QVDEllipse2D* ellipse, ZUKSketchingAssistantModel& model,
                                          const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst);
    static HRESULT GetConstraintOnCurve(QVDCurve2D* curve, ZUKSketchingAssistantModel& model,
                                        const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst);

    /// Has the shape build a candidate, and accepts it into `cst` (`S_OK`, owned by the caller) or refuses it and
    /// leaves `cst` as it was.
    ///
    /// While a candidate is locked, the new one only has to combine with that, and is refused when there is a
    /// `previous`. Otherwise it is combined with `previous`, or must beat it, and the result has to lie within
    /// `maxDist` of `pos`; 0 allows any distance. The caller keeps its reference to `previous`.
    static HRESULT ApplyCst(ZUKISketchingElement* element, ZUKSketchingAssistantModel& model,
                            const ZUKSktConstraintManager& manager, int access, ZUKSktConstraintType type,
                            const double pos[2], ZUKBaseUnknown* parent1, ZUKBaseUnknown* parent2,
                            ZUKSktConstraint* previous, double maxDist, ZUKSktConstraint*& cst);

    /// 1 when a candidate of that kind could neither beat the model's best one nor improve it, else 0.
    static int IsTypeOverLowest(ZUKSktConstraintType type, ZUKSketchingAssistantModel& model,
                                const ZUKSktConstraintManager& manager);

    /// The box in which points attract: the search tolerance, but at least one grid step each way while snapping.
    static void InitTolerances(const double& tol, double& tolX, double& tolY);

    /// The sides of a box beyond which a point lies.
    enum BoxRegion : int
    {
        Inside = 0,
        Above = 1,
        Below = 2,
        RightOf = 4,
        LeftOf = 8
    };

    /// The `BoxRegion` bits of p. A size is a whole width, and the border is inside.
    static int IsInBox2(const double centre[2], double sizeX, double sizeY, const double p[2])
    {
        return (p[0] >= centre[0] - sizeX / 2 ? Inside : LeftOf) | (p[0] <= centre[0] + sizeX / 2 ? Inside : RightOf) |
               (p[1] >= centre[1] - sizeY / 2 ? Inside : Below) | (p[1] <= centre[1] + sizeY / 2 ? Inside : Above);
    }

    static int IsInBox(const double centre[2], double size, const double p[2])
    {
        return IsInBox2(centre, size, size, p);
    }

    /// The sketch object behind the access that the candidate constrains; `S_FALSE` when this call made it.
    static HRESULT GetAccessParentOnCst(const ZUKSktConstraint& cst, const IID& iid, IUnknown** out);
};

/// 1 for a position outside the model, such as the end of an infinite line.
inline int IsOutOfModelSize(double x, double y)
{
    const double size = ZUKSktGeometricTolerances::GetModelSize();
    return !(std::abs(x) <= size && std::abs(y) <= size);
}
