/*
 * Asks a single element which constraint it offers at a pointer position for the shape being
 * drawn, and compares the kind, position or error code of the answer. The fixture gives a shape to
 * the assistant, keeps that assistant's model, and passes it together with a constraint manager to
 * the element's query. The model pointer is null until a shape has been drawn, so drawing comes
 * before any search. Small stand-alone shapes and elements defined between the tests supply inputs
 * that ordinary sketch geometry does not give.
 */
#include "support/Workbench.h"

#include <ZUKSketchingAssistantModel.h>
#include <ZUKSketchingElementToolbox.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintQueryToolbox.h>
#include <ZUKSktLine.h>
#include <ZUKSktManipulate.h>
#include <ZUKSktPoint.h>
#include <ZUKSktStandardCstManager.h>
#include <ZUKUntypedGeomConstraintQueryAdapter.h>

using namespace plexor;

namespace
{

using Kind = ZUKSktConstraintType;

/// Asks one element at a time, so that no other element and no ranking hides its answer.
class Searches : public WorkbenchTest
{
protected:
    void Draw(IUnknown* shape) { model = &Acquire(shape).GetModel(); }

    // Position and tolerance are set again for each question, so no answer depends on the question
    // before it. Distances in the tests are therefore to be read against a tolerance of 2.
    ZUKAnswer<ZUKSktConstraint> Ask(ZUKISktConstraintQuery& query, Vec2 pointer)
    {
        model->SetDecodedPos(pointer);
        model->SetSearchTolerance(2);
        ZUKAnswer<ZUKSktConstraint> answer;
        answer.result = query.GetConstraintAccordingToType(*model, *manager, *answer.Out());
        return answer;
    }

    ZUKAnswer<ZUKSktConstraint> Search(IUnknown* element, Vec2 pointer)
    {
        return Ask(*ZUKQuery<ZUKISktConstraintQuery>(element), pointer);
    }

    // A missing constraint counts as None, so that tests can compare kinds without a null check of
    // their own.
    static Kind KindOf(const ZUKSktConstraint* found) { return found ? found->GetType() : Kind::None; }

    Sketch& sketch = GetSketch();
    ZUKSketchingAssistantModel* model = nullptr;
    ZUKHandle<ZUKSktStandardCstManager> manager = ZUKNew<ZUKSktStandardCstManager>();
};

TEST_F(Searches, NeedAnElementAndAShape)
{
    Draw(ZUKNew<ZUKSktPoint>());
    ZUKSktConstraint* none = nullptr;
    EXPECT_EQ(ZUKSktConstraintQueryToolbox::GetConstraintOnLine(nullptr, *model, *manager, none), E_UNEXPECTED);
    EXPECT_TRUE(ErrorLog().Contains(R"(src\ZUKSktConstraintQueryToolbox:)"));

    // Takes the shape away from the model. The pointer then lies right on the horizontal axis, yet
    // the answer is S_FALSE: nothing to offer, rather than an error.
    model->SetCurrentElem(nullptr, 0);
    EXPECT_EQ(Search(&sketch.GetHAxis(), {10, 0}).result, S_FALSE);
}

TEST_F(Searches, EllipticArcOffersItsSupportBeyondItsEnds)
{
    // Half-axes of 50 and 25 around the origin. The arc kept between the two end points is the
    // upper half; the lower half is only its support.
    SketchEllipse* arc = sketch.AddEllipse({0, 0}, {1, 0}, 50, 25);
    arc->CreateStartPoint(Vec2(50, 0).data());
    arc->CreateEndPoint(Vec2(-50, 0).data());
    Draw(ZUKNew<ZUKSktPoint>());

    // At x = 30 the ellipse has y = 25 * sqrt(1 - 0.36) = 20, so the pointer is 0.5 above the arc.
    EXPECT_EQ(KindOf(Search(arc, {30, 20.5})), Kind::OnCurve);
    // Just below the end of the arc, so already off the curve, but 0.5 from the end point, which
    // wins.
    EXPECT_EQ(KindOf(Search(arc, {-50, -0.5})), Kind::EndPoint);
    // The support passes at y = -20 here, 3 below which the pointer gets no offer.
    EXPECT_EQ(KindOf(Search(arc, {30, -23})), Kind::None);
    const auto beyond = Search(arc, {0, -25.5});
    ASSERT_EQ(KindOf(beyond), Kind::OnSupport);
    EXPECT_TRUE(IsNear(beyond->GetPosition(), {0, -25}));

    // Without support detection the same pointer falls back to the next candidate, the alignment
    // with the centre, which shares its x = 0.
    GetSketcherOptions().detectOnSupport = false;
    EXPECT_EQ(KindOf(Search(arc, {0, -25.5})), Kind::VerticalAlignment);
}

/// Points from the pointer to its start, so it turns clockwise when the pointer moves to its left.
class BackwardLine : public ZUKSktLine
{
    // The base class writes its direction to a local vector, and the caller receives the opposite
    // one. Origin and result pass through unchanged.
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override
    {
        Vec2 forward;
        const HRESULT result = ZUKSktLine::GetLineData(access, pos, origin, forward.data());
        Store(dir, -forward);
        return result;
    }
};

TEST_F(Searches, LineThatTurnsClockwiseIsNotParallelToEverything)
{
    const auto shape = ZUKNew<BackwardLine>();
    shape->SetStartPoint(Vec2(10, 10).data());
    Draw(shape);
    IUnknown* line = sketch.AddLine({-90, -80}, {-50, -50});
    // The line runs along (40, 30). From the start (10, 10) the parallel passes through (50, 40),
    // so the pointer is 0.5 * 0.8 = 0.4 away from it. At y = 45 the distance is 5 * 0.8 = 4, which
    // is out of tolerance.
    EXPECT_EQ(KindOf(Search(line, {50, 40.5})), Kind::Parallel);
    EXPECT_EQ(KindOf(Search(line, {50, 45})), Kind::None);
}

TEST_F(Searches, OldRecordsReplayWithoutTheMiddleNormal)
{
    Draw(ZUKNew<ZUKSktPoint>());
    IUnknown* line = sketch.AddLine({0, 10}, {100, 10});
    // The middle of the line is (50, 10), so the pointer is 0.5 from the normal raised there. That
    // normal is reported under the end point kind.
    EXPECT_EQ(KindOf(Search(line, {50.5, 40})), Kind::NormalAtEndPoint);
    const Record replay(Record::Mode::Replay);
    EXPECT_EQ(KindOf(Search(line, {50.5, 40})), Kind::None);
}

TEST_F(Searches, DraggedElementGetsNothingWhileItLags)
{
    sketch.SetOwnGrid(SketchGrid{100, 10, 200, 10});
    const auto shape = ZUKNew<ZUKSktManipulate>(&sketch);
    Draw(shape);
    // Drags an element, lets the shape look for its own constraint, then asks the parent. The
    // tolerance is set here as well because GetConstraint runs before Ask sets it. The constraint
    // that GetConstraint may give is ignored; the parent's answer is the one tested.
    const auto offers = [&](IUnknown* dragged, IUnknown* parent, Vec2 pointer)
    {
        shape->SetObjToManip(dragged);
        model->SetSearchTolerance(2);
        ZUKSktConstraint* none = nullptr;
        shape->GetConstraint(*model, *manager, none);
        return KindOf(Search(parent, pointer));
    };

    IUnknown* line = sketch.AddLine({0, 50}, {100, 50});
    // The gap is measured from the dragged element to the parent, not from the pointer, which is
    // exactly on the line. A point at 48.1 lags by 1.9 and gets the offer; at 47.9 it lags by 2.1
    // and gets none.
    EXPECT_EQ(offers(sketch.AddPoint({20, 48.1}), line, {20, 50}), Kind::OnCurve);
    EXPECT_EQ(offers(sketch.AddPoint({20, 47.9}), line, {20, 50}), Kind::None);
    // The pointer asks for a radius of 30, which touches the line at y = 50. The circle as it
    // stands reaches 20 + 28.1 = 48.1, or 47.9 in the next case, so the same limit of 2 applies.
    EXPECT_EQ(offers(sketch.AddCircle({20, 20}, 28.1), line, {20, -10}), Kind::Tangent);
    EXPECT_EQ(offers(sketch.AddCircle({20, 20}, 27.9), line, {20, -10}), Kind::None);

    IUnknown* circle = sketch.AddCircle({70, 0}, 10);
    // The top of the circle is at y = 10, so the dragged line is 1.9 and then 2.1 away. Its
    // support counts: the segment itself ends at x = 10, far from the circle.
    EXPECT_EQ(offers(sketch.AddLine({0, 11.9}, {10, 11.9}), circle, {5, 10}), Kind::Tangent);
    EXPECT_EQ(offers(sketch.AddLine({0, 12.1}, {10, 12.1}), circle, {5, 10}), Kind::None);

    // Half the diagonal of a grid cell, 10 by 20.
    GetSketcherOptions().gridSnap = true;
    // With the snap on the limit grows to sqrt(10 * 10 + 20 * 20) / 2 = 11.18. A lag of 50 - 39 =
    // 11 is accepted, one of 50 - 38.7 = 11.3 is not.
    EXPECT_EQ(offers(sketch.AddPoint({20, 39}), line, {20, 50}), Kind::OnCurve);
    EXPECT_EQ(offers(sketch.AddPoint({20, 38.7}), line, {20, 50}), Kind::None);
}

TEST_F(Searches, ProjectedGeometryIsSearchedAsItsKind)
{
    Draw(ZUKNew<ZUKSktPoint>());
    // Pointers are chosen so that the expected kind identifies the geometry: the middle for the
    // line, the centre for the circle, 4.5 away from its curve, and for the ellipse a place far
    // above it that shares the x of its centre.
    const struct
    {
        SketchGeometry* element;
        Vec2 pointer;
        Kind kind;
    } cases[] = {{sketch.AddPoint({10, 10}), {10, 10.5}, Kind::Coincident},
                 {sketch.AddLine({0, 10}, {20, 10}), {10, 10.5}, Kind::Middle},
                 {sketch.AddCircle({10, 10}, 5), {10, 10.5}, Kind::Coincident},
                 {sketch.AddEllipse({10, 10}, {1, 0}, 8, 5), {10, 40}, Kind::VerticalAlignment},
                 {sketch.AddSpline({{0, 0}, {10, 10}, {20, 0}}), {10, 10.5}, Kind::OnCurve}};

    for (const auto& c : cases)
    {
        sketch.MakeTransient(*c.element, *ZUKNew<ZUKSktPoint>());
        EXPECT_EQ(KindOf(Search(c.element, c.pointer)), c.kind);
    }
}

class Shapeless : public ZUKUntypedGeomConstraintQueryAdapter
{
};

/// The point (10, 10), and the horizontal line through it.
class PointAndLine : public ZUKUntypedGeomConstraintQueryAdapter, public QVDPoint2D, public QVDLine2D
{
    ZUK_CLASS(PointAndLine, ZUKBaseUnknown);

public:
    using ZUKBaseUnknown::SetLateType;

    HRESULT GetCoord(double point[2]) override
    {
        Store(point, Vec2(10, 10));
        return S_OK;
    }

    // Reuses the point as the origin of the line, so that a pointer near the point is near both
    // shapes.
    HRESULT GetLineData(double origin[2], double direction[2]) override
    {
        Store(direction, Vec2(1, 0));
        return GetCoord(origin);
    }
};

ZUK_IMPLEMENTS(PointAndLine, QVDPoint2D);
ZUK_IMPLEMENTS(PointAndLine, QVDLine2D);

TEST_F(Searches, UntypedElementIsALineFirstAndAUseEdgeAPoint)
{
    Draw(ZUKNew<ZUKSktPoint>());
    const auto both = ZUKNew<PointAndLine>();
    // The pointer is 0.5 from the point and from the line. OnSupport shows that the line was asked
    // first; a point would have answered Coincident.
    const auto found = Ask(*both, {10, 10.5});
    ASSERT_EQ(KindOf(found), Kind::OnSupport);
    // Far from both shapes the answer is a plain S_FALSE, and no failed postcondition may be
    // logged for it.
    EXPECT_EQ(Ask(*both, {40, 40}).result, S_FALSE);
    EXPECT_FALSE(ErrorLog().Contains("Postcond failed"));

    // With this late type the same two shapes are read the other way round, as a point. The query
    // is looked up from the element here, whereas `both` was passed to Ask directly.
    static constinit ZUKMetaClass unspecified("2DUnspec", nullptr);
    const auto edge = ZUKNew<PointAndLine>();
    edge->SetLateType(unspecified);
    EXPECT_EQ(KindOf(Search(edge, {10, 10.5})), Kind::Coincident);

    const auto shapeless = ZUKNew<Shapeless>();
    EXPECT_EQ(Ask(*shapeless, {10, 10}).result, E_FAIL);
    EXPECT_TRUE(ErrorLog().Contains(R"(Postcond failed [File: Velmoran\Plexor.m\src\ZUKUntypedGeomConstraintQuery)"));
    // Even with a valid constraint at hand, an element that is neither point nor line cannot
    // create one in the model.
    EXPECT_EQ(shapeless->CreateModelConstraintAccordingToType(*found, nullptr), E_FAIL);
}

constexpr Vec2 ConicCentre(10, 20);
constexpr double ConicAngle = 0.5;

// Rotates first and translates after, so that the local origin lands on ConicCentre.
Vec2 FromConicFrame(Vec2 local)
{
    return ConicCentre + Rotated(local, ConicAngle);
}

/// Offers one conic that does not follow the pointer.
class FixedConic : public ZUKSktSketchingElementBase
{
    ZUK_CLASS(FixedConic, ZUKSktSketchingElementBase);

public:
    // The order matters: GetEllipseData accepts what is not above TallEllipse, and GetPossibleCst
    // uses the value as an index.
    enum Access
    {
        WideEllipse, ///< 30 by 10
        TallEllipse, ///< 30 by 40
        Hyperbola,   ///< a = 12, b = 16
        Parabola     ///< from the centre, with its focus 10 ahead
    };

    explicit FixedConic(Access access) { _Accesses = {access}; }

    // The tall ellipse has a minor value of 40 above its major value of 30, so its longer
    // half-axis lies along the local y. Outputs are filled for other accesses too; the result
    // alone tells whether they apply.
    HRESULT GetEllipseData(int access, const double[2], double centre[2], double* angle, double* minor,
                           double* major) override
    {
        Store(minor, access == WideEllipse ? 10 : 40);
        Store(major, 30);
        return GiveFrame(access <= TallEllipse, centre, angle);
    }

    HRESULT GetHyperbolaData(int access, const double[2], double centre[2], double* angle, double* a,
                             double* b) override
    {
        Store(a, 12);
        Store(b, 16);
        return GiveFrame(access == Hyperbola, centre, angle);
    }

    // No angle is returned, as the axis follows from apex and focus. The focus is converted to
    // sketch coordinates like the apex.
    HRESULT GetParabolaData(int access, const double[2], double apex[2], double focus[2]) override
    {
        Store(focus, FromConicFrame({10, 0}));
        return GiveFrame(access == Parabola, apex, nullptr);
    }

    HRESULT GetPossibleCst(int access, Kind kind, const double pos[2], IUnknown* parent, IUnknown*,
                           ZUKSktConstraint** out) override
    {
        using Builders = ZUKSketchingElementToolbox;
        // One builder for each Access value, in the order of the enumeration; both ellipses share
        // theirs. An access outside the array makes at() throw.
        constexpr std::array builders = {Builders::GetCstOnEllipseAccess, Builders::GetCstOnEllipseAccess,
                                         Builders::GetCstOnHyperbolaAccess, Builders::GetCstOnParabolaAccess};
        return builders.at(static_cast<std::size_t>(access))(*this, access, kind, pos, parent, nullptr, out);
    }

    HRESULT GetModelAccess(int, const double[2], const IID&, IUnknown**) override { return E_FAIL; }

private:
    static HRESULT GiveFrame(bool fits, double centre[2], double* angle)
    {
        Store(centre, ConicCentre);
        Store(angle, ConicAngle);
        return fits ? S_OK : E_FAIL;
    }
};

ZUK_IMPLEMENTS(FixedConic, ZUKISketchingElement);

TEST_F(Searches, ConicIsResizedToTouchANearbyLine)
{
    // In the conic's frame, each line touches at `contact` a conic a little off the shape's, whose vertex is `snapped`.
    const double b = std::sqrt(20 * 20 - 12.5 * 12.5);
    // Contacts and directions come from the parametric forms: (0.6, 0.8) is a cosine and sine,
    // (1.25, 0.75) a secant and tangent. For the parabola, moving the apex to 0.5 leaves the focus
    // 9.5 ahead; at x = 10, y * y = 4 * 9.5 * 9.5, so y = 19 with slope 1. A line at the end of
    // the 30 axis touches whatever the other axis is, so that row keeps 10.
    const struct
    {
        FixedConic::Access access;
        Vec2 contact, direction, snapped;
    } cases[] = {{FixedConic::WideEllipse, {30 * 0.6, 10.5 * 0.8}, {-30 * 0.8, 10.5 * 0.6}, {0, 10.5}},
                 {FixedConic::WideEllipse, {0, -9.5}, {1, 0}, {0, 9.5}},
                 {FixedConic::WideEllipse, {-30, 0}, {0, 1}, {0, 10}},
                 {FixedConic::TallEllipse, {30 * 0.6, 40.5 * 0.8}, {-30 * 0.8, 40.5 * 0.6}, {0, 40.5}},
                 {FixedConic::Hyperbola, {12.5 * 1.25, b * 0.75}, {12.5 * 0.75, b * 1.25}, {12.5, 0}},
                 {FixedConic::Hyperbola, {12.5, 0}, {0, 1}, {12.5, 0}},
                 {FixedConic::Parabola, {10, 19}, {1, 1}, {0.5, 0}}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Draw(ZUKNew<FixedConic>(c.access));
        const auto searchLineAt = [&](Vec2 root)
        {
            IUnknown* line = sketch.AddLine(FromConicFrame(root), FromConicFrame(root + c.direction));
            return Search(line, FromConicFrame(c.snapped));
        };

        const auto found = searchLineAt(c.contact);
        ASSERT_EQ(KindOf(found), Kind::Tangent);
        EXPECT_TRUE(IsNear(found->GetPosition(), FromConicFrame(c.snapped), 1e-6));
        // Shifted by 5 to either side, the line would need too large a change of size, and nothing
        // at all is offered.
        EXPECT_FALSE(searchLineAt(c.contact + 5 * Perpendicular(Normalized(c.direction))));
        EXPECT_FALSE(searchLineAt(c.contact - 5 * Perpendicular(Normalized(c.direction))));
    }
}

} // namespace
