#pragma once

#include <ZUKBasicReps.h>
#include <ZUKCustomRep.h>
#include <ZUKI2DPoint.h>
#include <ZUKSktExtremeScaleServices.h>
#include <ZUKSktGraphicRepToolboxRadius.h>

class QVDCurve2D;
class ZUKI2DGeometricOperators;

/// Turns sketch geometry into representations and keeps them up to date. What is created belongs to the caller, who
/// ends it with Destroy; null means failure.
///
/// Null `operators` stand for those of the curve's sketch, a null `range` for the curve's own, and null `attributes`
/// for those that the representation already has, or else the default ones.
class ZUK_EXPORT ZUKSktGraphicRepToolbox
{
public:
    /// Bracket several model events of an object. An object that sends none is left alone.
    static void BeginTransaction(ZUKBaseUnknown& object);
    static void EndTransaction(ZUKBaseUnknown& object);

    /// How far a polyline may stray from its curve under the display accuracy settings; never less than the resolution.
    static double ComputeSAGFor2DRep(ZUKSktGraphicRepToolboxRadius& radius);
    static double ComputeSAGFor2DRepWithScale(ZUKSktGraphicRepToolboxRadius& radius, ZUKOrlScale scale);

    /// In sketch coordinates.
    static ZUK2DLineGP* Create2DLineGPForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators,
                                               const double* range);
    static ZUK2DCustomRep* Create2DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators,
                                               const double* range, const ZUKGraphicAttributeSet* attributes);
    /// On the plane of the element's sketch.
    static ZUK3DRep* Create3DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators, const double* range,
                                         const ZUKGraphicAttributeSet* attributes);
    static ZUKRep* CreatePointRep(const ZUKI2DPoint_var& point, ZUKSymbolType symbol);

    /// 1 when the representation was updated, 0 when it was left as it was. It must be of the class that the matching
    /// Create operation makes.
    static int Update2DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators, ZUK2DCustomRep& rep,
                                   const double* range, const ZUKGraphicAttributeSet* attributes);
    static int Update3DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators, ZUK3DRep& rep,
                                   const double* range, const ZUKGraphicAttributeSet* attributes);
    static int UpdatePointRep(const ZUKI2DPoint_var& point, ZUKRep& rep);

    /// The answers of the three operations on bounding elements.
    enum BoundsUpdate
    {
        BoundsUnchanged = 0,
        FiniteBounds = 1,
        InfiniteBounds = 2 ///< a coordinate reaches the length `infinite`
    };
    static int UpdateCurve2DBE(ZUK2DCustomRep& rep, QVDCurve2D* curve, const double* range, double infinite);
    static int UpdateCurve3DBE(ZUK3DRep& rep, QVDCurve2D* curve, const double* range, double infinite);
    static int UpdatePoint3DBE(ZUK3DRep& rep, QVDPoint2D* point, double infinite);

    /// Removes all children of a group, and destroys those that no other group holds.
    static void EmptyRepAndDestroyOrphans(ZUKRep& rep);
};
