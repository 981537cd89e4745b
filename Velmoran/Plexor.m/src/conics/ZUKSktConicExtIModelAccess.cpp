#include "Assertions.h"
#include "conics/ZUKSktGeomExtIModelAcces.h"
#include "geometry/Planar.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DWFFactory.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktAssistantConic.h>

using namespace plexor;

/// The commit of a conic: the arc with its end points, and the model points that it passes through held on it.
class ZUKSktConicExtIModelAccess : public ZUKSktGeomExtIModelAcces
{
    ZUK_DATA_EXTENSION(ZUKSktConicExtIModelAccess, ZUKBaseUnknown, "ZUKSktAssistantConic");

public:
    /// With a list, S_FALSE only says that no candidate was registered. Without one the candidates stay registered.
    HRESULT ValidateModel(ZUKListValZUKBaseUnknown_var* created) override;
};

ZUK_IMPLEMENTS(ZUKSktConicExtIModelAccess, ZUKISktModelAccess);

namespace
{

using Conic = ZUKSktAssistantConic;

void BindEnds(ZUKI2DCurve& curve, Conic& shape, const Conic::Conditions& conic)
{
    ZUKBaseUnknown_var start;
    ZUKBaseUnknown_var end;
    shape.GetEndPointsModelAccess(Conic::StartGP, ZUKBaseUnknown::ClassId(), start.Out(), end.Out());

    if (!start)
        curve.CreateStartPoint(DataOrNull(conic.start));
    else if (const auto point = ZUKQuery<ZUKI2DPoint>(start))
        curve.SetStartPoint(point);

    if (!end)
        curve.CreateEndPoint(DataOrNull(conic.end));
    else if (const auto point = ZUKQuery<ZUKI2DPoint>(end))
        curve.SetEndPoint(point);
}

void HoldPassingPoints(ZUKI2DCurve& curve, Conic& shape)
{
    for (const int gp : {Conic::P3GP, Conic::P4GP, Conic::P5GP})
    {
        Vec2 pos;
        ZUKBaseUnknown_var point;
        ZUKSktGripPointState state = ZUKSktGripPointState::Undefined;
        if (shape.GetGPData(gp, pos.data(), point.Out(), &state) == S_OK)
            HoldOnCurve(&curve, ZUKQuery<ZUKI2DPoint>(point));
    }
}

HRESULT CreateArc(Conic& shape, ZUKListValZUKBaseUnknown_var* created)
{
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;
    Conic::Conditions conic;
    if (const HRESULT result = shape.GetConicData(conic); FAILED(result))
        return result;

    const ZUKI2DCurve_var curve =
        factory->CreateConic(conic.excentricity ? &*conic.excentricity : nullptr, DataOrNull(conic.start),
                             DataOrNull(conic.end), DataOrNull(conic.p3), DataOrNull(conic.p4), DataOrNull(conic.p5),
                             DataOrNull(conic.startTangent), DataOrNull(conic.endTangent));
    if (!curve)
        return E_FAIL;

    ZUKAppendComponent(created, curve);
    BindEnds(*curve, shape, conic);
    HoldPassingPoints(*curve, shape);
    return S_OK;
}

} // namespace

HRESULT ZUKSktConicExtIModelAccess::ValidateModel(ZUKListValZUKBaseUnknown_var* created)
{
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer();

    const HRESULT result = CreateArc(*ZUKSysDynamicCast<Conic>(GetImpl()), created);
    if (!created)
        return result;

    const HRESULT registered = CommitRegistered(created);
    return FAILED(result) ? result : registered;
}
