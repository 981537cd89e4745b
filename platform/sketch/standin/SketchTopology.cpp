/*
 * Answers which curves end at a point, and which constraints and centred curves depend on given
 * elements. Both queries read the links that geometry already keeps to its constraints and points
 * to their curves, and append to the caller's lists without emptying them.
 */
#include "sketch/standin/SketchExtension.h"

#include <ZUKI2DConstraintAnalysis.h>
#include <ZUKI2DTopologicalOperators.h>

using namespace plexor;

namespace
{

class SketchTopology : public ZUKI2DTopologicalOperators, public ZUKI2DConstraintAnalysis
{
    ZUK_CODE_EXTENSION(SketchTopology, ZUKBaseUnknown, "Sketch");

public:
    HRESULT GetConnectedCurves(ZUKBaseUnknown* object, ZUKListValZUKBaseUnknown_var& curves,
                               bool withConstruction) override
    {
        const auto* point = ZUKSysDynamicCast<SketchPoint>(object);
        if (!point)
            return E_INVALIDARG;

        for (SketchCurve* curve : point->GetCurves())
        {
            // A curve that is only centred here does not count. One that both starts and ends here
            // is still appended once, since GetCurves lists it once.
            const bool endsHere =
                curve->GetPoint(PointRole::Start) == point || curve->GetPoint(PointRole::End) == point;
            if (endsHere && (withConstruction || !curve->IsConstruction()))
                curves.Append(curve);
        }
        return S_OK;
    }

    HRESULT GetDependencies(const ZUKListValZUKBaseUnknown_var& elements, ZUKListValZUKBaseUnknown_var& constraints,
                            ZUKListValZUKBaseUnknown_var& curves) override
    {
        for (IUnknown* element : elements)
        {
            const auto* geometry = ZUKSysDynamicCast<SketchGeometry>(element);
            // The elements before this one have already added their results when the call fails.
            if (!geometry)
                return E_INVALIDARG;
            // A constraint between two of the given elements is appended once for each of them.
            for (SketchConstraint* constraint : geometry->GetConstraints())
                constraints.Append(constraint);
            if (const auto* point = ZUKSysDynamicCast<SketchPoint>(element))
                AppendCentredCurves(*point, curves);
        }
        return S_OK;
    }

private:
    static void AppendCentredCurves(const SketchPoint& point, ZUKListValZUKBaseUnknown_var& curves)
    {
        for (SketchCurve* curve : point.GetCurves())
        {
            // Curves that merely end at the point are left out; GetConnectedCurves reports those.
            if (curve->GetPoint(PointRole::Centre) == &point)
                curves.Append(curve);
        }
    }
};

} // namespace

ZUK_IMPLEMENTS(SketchTopology, ZUKI2DTopologicalOperators);
ZUK_IMPLEMENTS(SketchTopology, ZUKI2DConstraintAnalysis);
