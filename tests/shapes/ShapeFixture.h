/// Drives a shape as a creation command would, but without a pointer or a search.
#pragma once

#include "support/Workbench.h"

#include <ZUKIEnumSktParameter.h>
#include <ZUKSktConstraint.h>
#include <detail/GripPointShape.h>

namespace plexor
{

// Base for tests of shapes with grip points. The helpers turn the out-parameters and result codes
// of the shape's interface into values that a test can compare.
class ShapeTest : public WorkbenchTest
{
protected:
    using Status = ZUKISktParameter::Status;
    using Type = ZUKSktConstraintType;
    using Params = std::vector<ZUKHandle<ZUKISktParameter>>;

    // Runs before _Shapes is destroyed, so every shape is still alive when its parameters are
    // released.
    ~ShapeTest() override
    {
        for (const ZUKHandle<GripPointShape>& shape : _Shapes)
            shape->UnrefParams();
    }

    /// A shape that lives as long as the test.
    template <class Shape, class... Arguments>
    Shape& Make(Arguments... arguments)
    {
        const auto shape = ZUKNew<Shape>(arguments...);
        // The stored handle keeps the shape alive after the local one is gone, which makes the
        // returned reference valid.
        _Shapes.push_back(shape);
        return *shape;
    }

    // Goes through the steps of a click: activate the point, let parameters and shape follow the
    // pointer, then fix the position. A failed ASSERT leaves only this function, and the test
    // carries on.
    static void Place(GripPointShape& shape, int gp, Vec2 pos)
    {
        ASSERT_EQ(shape.ActivateGripPoint(gp), S_OK);
        shape.UpdateParamPos(pos.data());
        shape.Update(pos.data(), nullptr, nullptr);
        ASSERT_EQ(shape.SetGripPointData(nullptr, pos.data()), S_OK);
    }

    static ZUKRawCollint Accesses(GripPointShape& shape)
    {
        const ZUKRawCollint* accesses = nullptr;
        // A refused query gives an empty list, so a test cannot tell it from a shape without
        // accesses.
        return shape.GetGeomAccesses(accesses) == S_OK ? *accesses : ZUKRawCollint();
    }

    static ZUKRawCollint MenuAccesses(const GripPointShape& shape)
    {
        ZUKRawCollint accesses;
        shape.GetAccessesSubset(accesses);
        return accesses;
    }

    static Params ParamsOf(GripPointShape& shape)
    {
        ZUKHandle<ZUKIEnumSktParameter> enumerator;
        shape.GetParams(enumerator.Out());
        Params params;
        // Asks for one parameter at a time until the enumerator has no more, keeping their order,
        // which tests rely on when they index the result.
        for (ZUKHandle<ZUKISktParameter> param; enumerator->Next(1, param.Out(), nullptr) == S_OK;)
            params.push_back(param);
        return params;
    }

    static Params RelatedParams(GripPointShape& shape, int gp)
    {
        // A grip point has at most two related parameters, and unused places stay null and are
        // skipped. Adopt() takes over the references received.
        ZUKISktParameter* related[2] = {};
        shape.GetGPRelatedParams(gp, related);
        Params params;
        for (ZUKISktParameter* param : related)
        {
            if (param)
                params.push_back(ZUKHandle<ZUKISktParameter>::Adopt(param));
        }
        return params;
    }

    static int LockedDOF(GripPointShape& shape, int gp)
    {
        // Remains 0 if the shape does not write a value.
        unsigned char dof = 0;
        shape.GetGPLockedDOF(gp, &dof);
        return dof;
    }

    /// The candidate that the shape builds, with the answer.
    static ZUKAnswer<ZUKSktConstraint> Candidate(GripPointShape& shape, int access, Type type, Vec2 pos,
                                                 IUnknown* parent)
    {
        ZUKAnswer<ZUKSktConstraint> answer;
        answer.result = shape.GetPossibleCst(access, type, pos.data(), parent, nullptr, answer.Out());
        return answer;
    }

    // The tests rely on the answer's result: S_FALSE for a point just made, S_OK for one that
    // existed.
    static ZUKAnswer<QVDPoint2D> ModelPoint(GripPointShape& shape, int access, Vec2 pos)
    {
        return ZUKAsk<QVDPoint2D>(&ZUKISketchingElement::GetModelAccess, shape, access, pos.data());
    }

    static Vec2 CoordsOf(QVDPoint2D& point)
    {
        Vec2 coords;
        point.GetCoord(coords.data());
        return coords;
    }

    // Counts the constraints of the whole sketch, not those of one shape.
    std::size_t CountConstraints() { return GetSketch().GetConstraints().size(); }

private:
    // Kept in the base class so that Make() can already be used in member initializers of derived
    // fixtures.
    std::vector<ZUKHandle<GripPointShape>> _Shapes;
};

} // namespace plexor
