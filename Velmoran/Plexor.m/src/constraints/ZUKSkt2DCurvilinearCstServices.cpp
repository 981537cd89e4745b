#include <ZUKSkt2DCurvilinearCstServices.h>

#include "Assertions.h"
#include "constraints/CurvilinearArc.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKFrmEditor.h>
#include <ZUKISO.h>
#include <ZUKModelForRep3D.h>

using namespace plexor;

namespace
{

ZUKGraphicAttributeSet ArcAttributes()
{
    ZUKGraphicAttributeSet attributes;
    attributes.SetColorRGBA({0, 200, 120});
    attributes.SetThickness(3);
    return attributes;
}

} // namespace

// NOLINTBEGIN(performance-unnecessary-value-param): callers rely on this signature
void ZUKSkt2DCurvilinearCstServices::CreateRepForCurvilinearCst(ZUKModelForRep3D** ioRep, ZUKI2DCurve_var& curve,
                                                                ZUKI2DWFGeometry_var point1,
                                                                ZUKI2DWFGeometry_var point2)
// NOLINTEND(performance-unnecessary-value-param)
{
    if (!ioRep)
    {
        AssertOnPointer();
        return;
    }
    Remove3DRepFromISO(std::exchange(*ioRep, nullptr));
    const auto plane = GetActiveSketchPlane();
    if (!plane)
        return;

    auto model = ZUKNew<ZUKModelForRep3D>();
    if (const auto arc = CurvilinearArc::Between(curve, point1, point2))
        model->SetRep(arc->BuildRep(*plane, ArcAttributes(), true));
    ZUKFrmEditor::GetCurrentEditor()->GetISO()->AddElement(model);
    *ioRep = model.Detach();
}

void ZUKSkt2DCurvilinearCstServices::Remove3DRepFromISO(ZUKModelForRep3D* rep)
{
    const auto model = ZUKHandle<ZUKModelForRep3D>::Adopt(rep);
    if (ZUKFrmEditor* const editor = ZUKFrmEditor::GetCurrentEditor(); editor && model)
        editor->GetISO()->RemoveElement(model);
}

void ZUKSkt2DCurvilinearCstServices::GetPeriodicity(const ZUKI2DCurve_var& curve, double* out)
{
    int flag = 0;
    if (curve && out)
        curve->GetPeriodicity(out, &flag);
}

unsigned char ZUKSkt2DCurvilinearCstServices::IsCurvePeriodic(const ZUKI2DCurve_var& curve)
{
    return curve && PeriodOf(*curve);
}
