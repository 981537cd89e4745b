/// The frame of the candidates that a shape proposes on itself.
#pragma once

#include <ZUKMathVector.h>

class ZUKISketchingElement;
class ZUKSketchingAssistantModel;
class ZUKSktConstraint;
class ZUKSktConstraintManager;

namespace plexor
{

/// Whether the user wants internal candidates: S_OK, else what `GetConstraint` answers.
HRESULT CheckInternalDetection();

/// One call of a shape's `GetConstraint`.
class InternalSearch
{
public:
    /// How far from the horizontal or the vertical the pointer may be.
    enum class Reach
    {
        SearchTolerance,
        GridStep ///< the same, but at least a step while the grid snaps
    };

    InternalSearch(ZUKISketchingElement& shape, ZUKSketchingAssistantModel& model,
                   const ZUKSktConstraintManager& manager);

    Vec2 Pointer() const { return _Pointer; }
    double Tolerance() const { return _Tolerance; }

    /// Nothing is to be proposed while the pointer is still at the reference point, or when a better kind has been
    /// found.
    bool IsPointless(Vec2 reference) const;

    /// Has the shape build its internal candidate at the snapped position, and puts that through the acceptance step.
    HRESULT Propose(int access, Vec2 snapped, ZUKSktConstraint*& cst) const;

    /// The whole search for a line access that starts at `root`: E_FAIL when it is pointless, S_FALSE when the line is
    /// neither.
    HRESULT ProposeHorizontalOrVertical(int access, Vec2 root, Reach reach, ZUKSktConstraint*& cst) const;

private:
    ZUKISketchingElement& _Shape;
    ZUKSketchingAssistantModel& _Model;
    const ZUKSktConstraintManager& _Manager;
    Vec2 _Pointer;
    double _Tolerance = 0;
};

/// Makes the model line behind an accepted candidate of `ProposeHorizontalOrVertical` horizontal or vertical. S_FALSE
/// when geometric constraints are off; an assertion for any other candidate.
HRESULT CreateHorizontalOrVertical(Vec2 root, const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created);

} // namespace plexor
