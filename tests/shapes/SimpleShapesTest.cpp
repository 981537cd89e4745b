/*
 * Tests the shapes that work on existing sketch elements: a point, a line and the manipulation of
 * a picked element. The point and line shapes make or find model points and refuse their own
 * elements as parents. The manipulation shape takes one object at a time, derives accesses and
 * forbidden positions from it, and has to drop these when the object changes.
 */
#include "support/Workbench.h"

#include <ZUKSktConstraint.h>
#include <ZUKSktLine.h>
#include <ZUKSktManipulate.h>
#include <ZUKSktPoint.h>

using namespace plexor;

namespace
{

using SimpleShapes = WorkbenchTest;

// Keeps the result code only; the answer releases the entity at the end of the statement.
HRESULT ModelAccess(ZUKISketchingElement& shape, int access, const double* pos)
{
    return ZUKAsk<IUnknown>(&ZUKISketchingElement::GetModelAccess, &shape, access, pos).result;
}

// Needs a shape that has a list of accesses, since the pointer is followed without a check. The
// list is copied out.
ZUKRawCollint AccessesOf(ZUKISketchingElement& shape)
{
    const ZUKRawCollint* accesses = nullptr;
    shape.GetGeomAccesses(accesses);
    return *accesses;
}

TEST_F(SimpleShapes, PointMakesModelPointsUntilItIsGivenOne)
{
    const auto shape = ZUKNew<ZUKSktPoint>();
    const double pos[] = {1, 2};
    EXPECT_EQ(ModelAccess(*shape, 1, nullptr), E_FAIL);
    EXPECT_EQ(ModelAccess(*shape, 1, pos), S_FALSE);
    // Asking twice at one position makes two points, as the shape does not remember what it made
    // until it is given a point of its own.
    EXPECT_EQ(ModelAccess(*shape, 1, pos), S_FALSE);

    SketchPoint* own = GetSketch().AddPoint({1, 2});
    shape->SetModelEntity(own);
    EXPECT_EQ(ModelAccess(*shape, 1, pos), S_OK);
    EXPECT_EQ(shape->IsValidParent(own), S_FALSE);
}

TEST_F(SimpleShapes, LineMakesItsEndOnceAndRefusesItself)
{
    const auto shape = ZUKNew<ZUKSktLine>();
    SketchLine* line = GetSketch().AddLine({10, 10}, {30, 10});
    const double end[] = {30, 10};
    // The line is refused until a start point is set, so the order of these calls matters.
    EXPECT_EQ(shape->SetModelLineEntity(line), E_FAIL);
    shape->SetStartPoint(Vec2(10, 10).data());
    EXPECT_EQ(ModelAccess(*shape, 1, end), E_FAIL);

    shape->SetModelLineEntity(line);
    EXPECT_EQ(ModelAccess(*shape, 1, nullptr), E_FAIL);
    // Unlike the point shape, the line makes its end once and finds it the second time.
    EXPECT_EQ(ModelAccess(*shape, 1, end), S_FALSE);
    EXPECT_EQ(ModelAccess(*shape, 1, end), S_OK);
    EXPECT_EQ(shape->IsValidParent(line), S_FALSE);
    EXPECT_EQ(shape->IsValidParent(line->GetEndPoint()), S_FALSE);

    ZUKHandle<ZUKSktConstraint> horizontal;
    ASSERT_EQ(shape->GetPossibleCst(2, ZUKSktConstraintType::Internal, end, nullptr, nullptr, horizontal.Out()), S_OK);
    // The candidate was valid when it was built, but without the start it can no longer become a
    // constraint.
    shape->UnsetStartPoint();
    EXPECT_EQ(shape->CreateModelConstraint(*horizontal, nullptr), E_UNEXPECTED);
}

TEST_F(SimpleShapes, ManipulationForgetsThePreviousElement)
{
    // A shares P and Q as its ends and C stands alone. Bare has a point at its start only, so from
    // R no opposite end can be found.
    Play("point P 10 10\n point Q 40 10\n line A 10 10 40 10 start=P end=Q\n circle C 60 60 5\n"
         "point R 10 50\n line Bare 10 50 40 50 start=R");
    const auto shape = ZUKNew<ZUKSktManipulate>(&GetSketch());
    const double otherEnd[] = {40, 10};
    Vec2 dir;

    shape->SetObjToManip(&Get("P"));
    EXPECT_EQ(AccessesOf(*shape), ZUKRawCollint({1, 2}));
    // The position is that of Q, the other end of A, and moving P there would leave the line
    // without a length.
    EXPECT_EQ(shape->IsAValidPos(otherEnd), E_FAIL);

    shape->SetObjToManip(&Get("C"));
    EXPECT_EQ(AccessesOf(*shape), ZUKRawCollint({1, 3}));
    // The same position is allowed for the circle, so nothing is left of the ban that came from P.
    EXPECT_EQ(shape->IsAValidPos(otherEnd), S_OK);

    shape->SetObjToManip(&Get("R"));
    EXPECT_EQ(shape->GetLineData(2, otherEnd, nullptr, dir.data()), E_FAIL);

    // Null is refused but also lets go of the previous object, so its access fails afterwards.
    EXPECT_EQ(shape->SetObjToManip(nullptr), E_FAIL);
    EXPECT_EQ(ModelAccess(*shape, 1, otherEnd), E_FAIL);
}

TEST_F(SimpleShapes, ManipulationAvoidsTheGivenPointsUntilTheyAreRemoved)
{
    Play("point P 10 10\n point Q 40 10");
    const auto shape = ZUKNew<ZUKSktManipulate>(&GetSketch());
    shape->SetObjToManip(&Get("P"));
    EXPECT_EQ(shape->SetInvalidPointsPos({}), E_FAIL);
    ASSERT_EQ(shape->SetInvalidPointsPos({&Get("Q")}), S_OK);
    // Exactly the position of Q is forbidden, while one unit beside it is allowed.
    EXPECT_EQ(shape->IsAValidPos(Vec2(40, 10).data()), E_FAIL);
    EXPECT_EQ(shape->IsAValidPos(Vec2(40, 11).data()), S_OK);

    shape->RemoveAllInvalidElts();
    EXPECT_EQ(shape->IsAValidPos(Vec2(40, 10).data()), S_OK);
}

TEST_F(SimpleShapes, CircleOfFixedRadiusMovesAgainstALine)
{
    const auto shape = ZUKNew<ZUKSktManipulate>(&GetSketch());
    const double top[] = {20, 21};
    // The circle reaches from y = 1 to y = 21 and is picked at its top. With the radius fixed at
    // 10, touching the line y = 0 moves the centre from (20, 11) to (20, 10), and the picked point
    // from (20, 21) to (20, 20).
    shape->SetObjToManip(GetSketch().AddCircle({20, 11}, 10));
    shape->SetPickPos(top);
    shape->SetFixRadius(1);

    ZUKHandle<ZUKSktConstraint> tangent;
    IUnknown* line = GetSketch().AddLine({0, 0}, {50, 0});
    ASSERT_EQ(shape->GetPossibleCst(3, ZUKSktConstraintType::Tangent, top, line, nullptr, tangent.Out()), S_OK);
    EXPECT_TRUE(IsNear(tangent->GetPosition(), {20, 20}));
    EXPECT_EQ(tangent->IsRigid(), S_OK);
}

} // namespace
