/*
 * Turns an accepted candidate into a constraint of the sketch, for each kind of element it can
 * refer to. The public methods choose a table of rules, CreateByRules looks up the candidate's
 * type in it, and CreateConstraint checks the settings before it creates the constraint or joins
 * an end point. Perpendicular candidates on circles and general curves and reference lines on axes
 * take paths of their own. The helpers share no state, and new objects are reported through the
 * created list.
 */
#include <ZUKSktCstQueryModelToolbox.h>

#include "Assertions.h"
#include "SketchConstraints.h"
#include "constraints/Locus.h"
#include "constraints/queries/CurveRelations.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DPoint.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintQueryToolbox.h>

#include <span>

using namespace plexor;

namespace
{

using Kind = ZUKSktConstraintType;
using Code = ZUK2DCstType;

/// The sketch constraint that a kind of candidate makes. An end point is joined instead, and needs none.
struct Rule
{
    Kind kind;
    Code code;
};

constexpr Rule PointRules[] = {{Kind::OnSupport, Code::On}, {Kind::OnCurve, Code::On}, {Kind::Coincident, Code::On}};
constexpr Rule LineRules[] = {
    {Kind::OnSupport, Code::On},      {Kind::OnCurve, Code::On},      {Kind::Perpendicular, Code::Perpendicular},
    {Kind::Parallel, Code::Parallel}, {Kind::Tangent, Code::Tangent}, {Kind::Middle, Code::Middle},
    {Kind::EndPoint, Code::None}};
// For circles both Parallel and Coincident mean a common centre. Perpendicular is absent because
// CreateConstraintOnCircle handles it before the lookup.
constexpr Rule CircleRules[] = {{Kind::OnSupport, Code::On},        {Kind::OnCurve, Code::On},
                                {Kind::Parallel, Code::Concentric}, {Kind::Tangent, Code::Tangent},
                                {Kind::EndPoint, Code::None},       {Kind::Coincident, Code::Concentric}};
// Applied to the centre point of a circle: a line is perpendicular to the circle when it passes
// through the centre.
constexpr Rule CentreRules[] = {{Kind::Perpendicular, Code::On}};
// Perpendicular is missing here and in CurveRules because CreateOnGeneralCurve branches off for it
// first.
constexpr Rule EllipseRules[] = {{Kind::OnSupport, Code::On},
                                 {Kind::OnCurve, Code::On},
                                 {Kind::Tangent, Code::Tangent},
                                 {Kind::EndPoint, Code::None},
                                 {Kind::Coincident, Code::Concentric}};
constexpr Rule CurveRules[] = {{Kind::OnCurve, Code::On}, {Kind::Tangent, Code::Tangent}, {Kind::EndPoint, Code::None}};

ZUKAnswer<ZUKI2DConstraintFactory> FactoryOf(IUnknown* element)
{
    return ZUKAsk<ZUKI2DConstraintFactory>(ZUKSketchDataToolbox::GetSketchOnGeometry, element);
}

/// Why an operation gave no object.
HRESULT FailureOf(HRESULT result)
{
    // A success code without an object must not reach the caller as success: S_FALSE becomes
    // E_FAIL, while a real failure keeps its code.
    return FAILED(result) ? result : E_FAIL;
}

HRESULT CreateConstraint(const ZUKSktConstraint& cst, Code code, IUnknown& element, ZUKI2DConstraintFactory& factory,
                         ZUKListValZUKBaseUnknown_var* created)
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();
    // This comes before the branch for end points, so the settings can forbid joining an end as
    // well.
    if (!(IsDimensional(code) ? settings->GetCreateDimensionalCst() : settings->GetCreateGeometricCst()))
        return E_FAIL;

    const auto pending = ZUKAsk<IUnknown>(ZUKSktConstraintQueryToolbox::GetAccessParentOnCst, cst);
    if (!pending)
        return FailureOf(pending.result);
    // Has to precede the general call, since the rules give end points Code::None, which names no
    // constraint to create.
    if (cst.GetType() == Kind::EndPoint)
        return SetLimitPoint(cst, element, *pending, factory, created);
    return CreateSketchConstraint(code, pending, &element, &factory, created);
}

/// `S_FALSE` when there is no rule for the candidate's kind.
HRESULT CreateByRules(std::span<const Rule> rules, IUnknown* element, const ZUKSktConstraint& cst,
                      ZUKListValZUKBaseUnknown_var* created)
{
    const auto factory = FactoryOf(element);
    if (!factory)
        return FailureOf(factory.result);

    // No table lists a kind twice, so the order of its rules does not matter.
    for (const Rule& rule : rules)
    {
        if (rule.kind == cst.GetType())
            return CreateConstraint(cst, rule.code, *element, *factory, created);
    }
    return S_FALSE;
}

HRESULT CreateOnGeneralCurve(std::span<const Rule> rules, IUnknown* curve, const ZUKSktConstraint& cst,
                             ZUKListValZUKBaseUnknown_var* created)
{
    // Tested up front to keep the specific failure code; the returns below reduce failures to
    // E_FAIL.
    if (const auto factory = FactoryOf(curve); !factory)
        return FailureOf(factory.result);
    // A kind without a rule gives S_FALSE from CreateByRules, which becomes E_FAIL here. A
    // perpendicular candidate keeps its S_FALSE, which means that the settings forbid it.
    if (cst.GetType() != Kind::Perpendicular)
        return CreateByRules(rules, curve, cst, created) == S_OK ? S_OK : E_FAIL;

    const HRESULT result = CreateLnCrvPerpend(curve, cst, created);
    return FAILED(result) ? E_FAIL : result;
}

/// Whether the point lies within the resolution of the candidate's locus, where it counts as on the typed coordinate.
/// Such a point is the end of a curve that a typed length or radius built, or a model point that already met the
/// coordinate: moving it would take the curve off its typed value, or the model point off its curves.
bool LiesOnLocus(ZUKI2DPoint& point, const ZUKSktConstraint& cst)
{
    // If any step fails the answer is false, and the caller then moves the point. For the locus y
    // = 5 a point at (3, 5) is its own foot and stays; one at (3, 5.2) has its foot at (3, 5) and
    // is moved, given a resolution finer than 0.2.
    Vec2 at;
    Vec2 foot;
    Locus locus;
    return point.GetCoordinates(at.data()) == S_OK && ReadLocus(cst, locus) == S_OK &&
           Project(locus, at, foot) == S_OK && Coincide(foot, at);
}

} // namespace

HRESULT ZUKSktCstQueryModelToolbox::CreateConstraintOnPoint(ZUKBaseUnknown* point, const ZUKSktConstraint& cst,
                                                            ZUKListValZUKBaseUnknown_var* created)
{
    return CreateByRules(PointRules, point, cst, created);
}

HRESULT ZUKSktCstQueryModelToolbox::CreateConstraintOnLine(ZUKBaseUnknown* line, const ZUKSktConstraint& cst,
                                                           ZUKListValZUKBaseUnknown_var* created)
{
    return CreateByRules(LineRules, line, cst, created);
}

HRESULT ZUKSktCstQueryModelToolbox::CreateConstraintOnCircle(ZUKBaseUnknown* circle, const ZUKSktConstraint& cst,
                                                             ZUKListValZUKBaseUnknown_var* created)
{
    if (cst.GetType() != Kind::Perpendicular)
        return CreateByRules(CircleRules, circle, cst, created);

    if (const auto factory = FactoryOf(circle); !factory)
        return FailureOf(factory.result);
    const auto centred = ZUKQuery<ZUKI2DCircle>(circle);
    if (!centred)
        return E_NOINTERFACE;
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    // The relation needs a centre point, so without the setting for centres there is nothing to
    // constrain.
    if (!settings || !settings->GetCreateCircleCenter())
        return S_FALSE;

    const ZUKI2DPoint_var centre = centred->GetCenterPoint(true);
    // The candidate keeps its Perpendicular type, which CentreRules maps to On, so the line is put
    // on the centre.
    return centre ? CreateByRules(CentreRules, centre, cst, created) : S_FALSE;
}

HRESULT ZUKSktCstQueryModelToolbox::CreateConstraintOnEllipse(ZUKBaseUnknown* ellipse, const ZUKSktConstraint& cst,
                                                              ZUKListValZUKBaseUnknown_var* created)
{
    return CreateOnGeneralCurve(EllipseRules, ellipse, cst, created);
}

HRESULT ZUKSktCstQueryModelToolbox::CreateConstraintOnCurve(ZUKBaseUnknown* curve, const ZUKSktConstraint& cst,
                                                            ZUKListValZUKBaseUnknown_var* created)
{
    return CreateOnGeneralCurve(CurveRules, curve, cst, created);
}

HRESULT ZUKSktCstQueryModelToolbox::CreateConstraintOnAxisDir(ZUKBaseUnknown* axis, const ZUKSktConstraint& cst,
                                                              ZUKListValZUKBaseUnknown_var* created)
{
    if (cst.GetType() != Kind::OnReferenceLine)
        return CreateConstraintOnLine(axis, cst, created);

    const auto point = ZUKAsk<ZUKI2DPoint>(ZUKSktConstraintQueryToolbox::GetAccessParentOnCst, cst);
    if (!point)
        return FailureOf(point.result);
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    // The point is placed before the settings are consulted, so it takes the typed coordinate even
    // when no dimension is to be created. SetCoordinates is reached only for a point off the
    // locus.
    if ((!LiesOnLocus(*point, cst) && FAILED(point->SetCoordinates(cst.GetPosition().data()))) || !settings)
        return E_UNEXPECTED;
    // S_FALSE here means that the point is in place but has no distance constraint to hold it.
    if (!settings->GetCreateDimensionalCst())
        return S_FALSE;

    const auto factory = FactoryOf(axis);
    return factory ? CreateSketchConstraint(Code::Distance, point, axis, factory, created) : FailureOf(factory.result);
}
