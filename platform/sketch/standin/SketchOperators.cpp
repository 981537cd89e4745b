#include "sketch/standin/Roots.h"
#include "sketch/standin/SketchCurve.h"

#include <QVDLine2D.h>
#include <ZUKI2DGeometricOperators.h>

#include "view/standin/Discretize.h"

using namespace plexor;

namespace
{

/// Curves that pass this close touch. Far below the resolution of a sketch, and far above its rounding.
constexpr double ContactTolerance = 1e-7;

constexpr int DefaultCellCount = 64;
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

/// Any curve, read through `QVDCurve2D` and without `GetFirstDerivatives`, which not all have. What fails reads as not
/// a number, which is never a solution.
class CurveReader
{
public:
    explicit CurveReader(QVDCurve2D& curve) : _Curve(curve)
    {
        if (curve.GetParamRange(&_T0, &_T1) != S_OK)
            _T0 = _T1 = NotANumber;
    }

    Vec2 At(double t) const
    {
        Vec2 point;
        return _Curve.GetPointsFromParams(1, &t, point.data()) == S_OK ? point : Vec2(NotANumber, NotANumber);
    }

    Vec2 TangentAt(double t) const
    {
        Vec2 tangent;
        return _Curve.GetDerivatives(1, &t, tangent.data(), nullptr, nullptr) == S_OK ? tangent
                                                                                      : Vec2(NotANumber, NotANumber);
    }

    /// On the untrimmed curve.
    double Foot(Vec2 point) const
    {
        double t = 0;
        return _Curve.GetParamsFromPoints(1, point.data(), nullptr, nullptr, &t, nullptr) == S_OK ? t : NotANumber;
    }

    /// The foot when it is in the range, else the nearer end.
    double NearestInRange(Vec2 point) const
    {
        double t = Foot(point);
        Vec2 periodicity;
        int flag = 0;
        if (t < _T0 && _Curve.GetPeriodicity(periodicity.data(), &flag) == S_OK)
            t += periodicity[0];
        if (t >= _T0 && t <= _T1)
            return t;
        return Distance(At(_T0), point) <= Distance(At(_T1), point) ? _T0 : _T1;
    }

    /// Where `gap`, a signed distance that takes a point and gives its value and gradient, is zero.
    template <class Gap>
    std::vector<double> FindContacts(const Gap& gap) const
    {
        const auto* model = ZUKSysDynamicCast<SketchCurve>(&_Curve);
        const auto along = [&](double t)
        {
            const auto [value, gradient] = gap(At(t));
            return Sample{value, Dot(gradient, TangentAt(t))};
        };
        return FindZeros(along, _T0, _T1, model ? model->GetCurve().GetCellCount() : DefaultCellCount,
                         ContactTolerance);
    }

    /// The contact nearest to `near`. Where the curve runs along the zero of the gap, that is the foot of `near`.
    template <class Gap>
    std::optional<double> FindNearestContact(const Gap& gap, Vec2 near) const
    {
        std::vector<double> contacts = FindContacts(gap);
        contacts.push_back(NearestInRange(near));
        return ChooseNearest(contacts, near, [&](Vec2 point) { return std::abs(gap(point).first); });
    }

    /// Of the parameters whose points `distanceToOther` puts in contact, the one nearest to `near`.
    template <class Measure>
    std::optional<double> ChooseNearest(const std::vector<double>& params, Vec2 near,
                                        const Measure& distanceToOther) const
    {
        Smallest nearest;
        for (const double t : params)
        {
            const Vec2 point = At(t);
            if (distanceToOther(point) <= ContactTolerance)
                nearest.Offer(t, Distance(point, near));
        }
        return std::isfinite(nearest.measure) ? std::optional(nearest.t) : std::nullopt;
    }

private:
    QVDCurve2D& _Curve;
    double _T0 = 0;
    double _T1 = 0;
};

auto GapToLine(Vec2 origin, Vec2 direction)
{
    return [origin, normal = Perpendicular(Normalized(direction))](Vec2 point)
    { return std::pair(Dot(point - origin, normal), normal); };
}

/// Close to the circle this is the distance, and unlike the distance it is smooth at the centre.
auto GapToCircle(Vec2 centre, double radius)
{
    return [centre, radius](Vec2 point)
    { return std::pair((Distance2(point, centre) - radius * radius) / (2 * radius), (point - centre) / radius); };
}

/// This also vanishes on the curve's prolongation, and may jump across zero away from it: check what it finds.
auto GapToCurve(const CurveReader& curve)
{
    return [&curve](Vec2 point)
    {
        const double foot = curve.Foot(point);
        return GapToLine(curve.At(foot), curve.TangentAt(foot))(point);
    };
}

class SketchOperators : public ZUKI2DGeometricOperators
{
    ZUK_CODE_EXTENSION(SketchOperators, ZUKBaseUnknown, "Sketch");

public:
    HRESULT IntersectCurveLine(QVDCurve2D* curve, const double origin[2], const double direction[2], double* curveParam,
                               double* lineParam, double solution[2]) override
    {
        if (!curve || !origin || !direction)
            return E_INVALIDARG;
        const CurveReader reader(*curve);
        const std::optional<double> t =
            reader.FindNearestContact(GapToLine(Vec2(origin), Vec2(direction)), Vec2(origin));
        if (!t)
            return E_FAIL;

        const Vec2 point = reader.At(*t);
        Store(curveParam, *t);
        Store(lineParam, Dot(point - Vec2(origin), Normalized(Vec2(direction))));
        Store(solution, point);
        return S_OK;
    }

    HRESULT IntersectCurveCircle(QVDCurve2D* curve, const double centre[2], double radius, const double near[2],
                                 double* curveParam, double* circleParam, double solution[2]) override
    {
        if (!curve || !centre || !near)
            return E_INVALIDARG;
        const CurveReader reader(*curve);
        const std::optional<double> t = reader.FindNearestContact(GapToCircle(Vec2(centre), radius), Vec2(near));
        if (!t)
            return E_FAIL;

        const Vec2 point = reader.At(*t);
        Store(curveParam, *t);
        Store(circleParam, ZUKPI + AngleOf(Vec2(centre) - point));
        Store(solution, point);
        return S_OK;
    }

    HRESULT IntersectCurveCurve(QVDCurve2D* first, QVDCurve2D* second, const double near[2], double* firstParam,
                                double* secondParam) override
    {
        if (!first || !second || !near)
            return E_INVALIDARG;
        const CurveReader a(*first);
        const CurveReader b(*second);

        std::vector<double> candidates{a.NearestInRange(Vec2(near))};
        if (!first->IsEqual(second))
        {
            // Walking both curves finds what a jump of one gap, or cells too coarse for a small curve, would hide.
            for (const double t : a.FindContacts(GapToCurve(b)))
                candidates.push_back(t);
            for (const double t : b.FindContacts(GapToCurve(a)))
                candidates.push_back(a.NearestInRange(b.At(t)));
        }
        const auto distanceToSecond = [&](Vec2 point) { return Distance(b.At(b.NearestInRange(point)), point); };
        const std::optional<double> t = a.ChooseNearest(candidates, Vec2(near), distanceToSecond);
        if (!t)
            return E_FAIL;

        Store(firstParam, *t);
        Store(secondParam, b.NearestInRange(a.At(*t)));
        return S_OK;
    }

    HRESULT GetAllIntersections(QVDCurve2D* curve, QVDLine2D* line, std::vector<double>& curveParams) override
    {
        curveParams.clear();
        Vec2 origin;
        Vec2 direction;
        if (!curve || !line || line->GetLineData(origin.data(), direction.data()) != S_OK)
            return E_INVALIDARG;

        // A contact shows twice at the seam of a closed curve, and where the curve turns at one of its ends.
        const CurveReader reader(*curve);
        for (const double t : reader.FindContacts(GapToLine(origin, direction)))
        {
            const auto isSamePlace = [&](double other)
            { return Distance(reader.At(other), reader.At(t)) <= ContactTolerance; };
            if (std::none_of(curveParams.begin(), curveParams.end(), isSamePlace))
                curveParams.push_back(t);
        }
        return S_OK;
    }

    HRESULT Discretize(QVDCurve2D* curve, double t0, double t1, double sag, std::vector<Vec2>& points) override
    {
        return curve ? plexor::Discretize(*curve, t0, t1, sag, points) : E_INVALIDARG;
    }
};

} // namespace

ZUK_IMPLEMENTS(SketchOperators, ZUKI2DGeometricOperators);
