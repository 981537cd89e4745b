/*
 * Finds the positions at which a shape's own line would be horizontal or vertical, and constrains
 * the line accordingly. `InternalSearch` reads the pointer and the tolerance once, gives up when
 * the search is pointless, and otherwise proposes a snapped position. For an accepted candidate,
 * `CreateHorizontalOrVertical` works out the direction again from its position and the same root.
 */
#include "shapes/InternalCandidate.h"

#include "Assertions.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DConstraintFactory.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintQueryToolbox.h>

namespace plexor
{

HRESULT CheckInternalDetection()
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();
    return settings->GetDetectInternal() ? S_OK : E_FAIL;
}

InternalSearch::InternalSearch(ZUKISketchingElement& shape, ZUKSketchingAssistantModel& model,
                               const ZUKSktConstraintManager& manager)
    : _Shape(shape),
      _Model(model),
      _Manager(manager),
      _Pointer(model.GetDecodedPos()),
      _Tolerance(model.GetSearchTolerance())
{
}

bool InternalSearch::IsPointless(Vec2 reference) const
{
    const Vec2 offset = _Pointer - reference;
    // The tolerance is a full width, so each offset is compared with half of it. With a tolerance
    // of 4, the offset (1, -2) is still at the reference, while (1, 3) is not.
    return (std::abs(offset.x()) <= _Tolerance / 2 && std::abs(offset.y()) <= _Tolerance / 2) ||
           ZUKSktConstraintQueryToolbox::IsTypeOverLowest(ZUKSktConstraintType::Internal, _Model, _Manager) != 0;
}

HRESULT InternalSearch::Propose(int access, Vec2 snapped, ZUKSktConstraint*& cst) const
{
    return ZUKSktConstraintQueryToolbox::ApplyCst(&_Shape, _Model, _Manager, access, ZUKSktConstraintType::Internal,
                                                  snapped.data(), nullptr, nullptr, nullptr, _Tolerance, cst);
}

HRESULT InternalSearch::ProposeHorizontalOrVertical(int access, Vec2 root, Reach reach, ZUKSktConstraint*& cst) const
{
    if (IsPointless(root))
        return E_FAIL;

    // Holds full widths for x and y, which the grid may set separately.
    Vec2 box(_Tolerance, _Tolerance);
    if (reach == Reach::GridStep)
        ZUKSktConstraintQueryToolbox::InitTolerances(_Tolerance, box.x(), box.y());

    // With the root at (0, 0) and widths of 4, the pointer (50, 1) is proposed as (50, 0), and (1,
    // 50) as (0, 50) by the next test. Where both tests would hold, horizontal wins.
    if (std::abs(_Pointer.y() - root.y()) <= box.y() / 2)
        return Propose(access, {_Pointer.x(), root.y()}, cst);
    if (std::abs(_Pointer.x() - root.x()) <= box.x() / 2)
        return Propose(access, {root.x(), _Pointer.y()}, cst);
    return S_FALSE;
}

HRESULT CreateHorizontalOrVertical(Vec2 root, const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created)
{
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer();
    if (!CreatesGeometricCst())
        return S_FALSE;
    // The factory itself is not used here; without one, its result is returned before the
    // candidate is examined.
    if (const auto factory = AskActiveSketch<ZUKI2DConstraintFactory>(); !factory)
        return factory.result;

    if (cst.GetType() != ZUKSktConstraintType::Internal)
        return AssertFailed("Invalid internal cst");
    const double dx = std::abs(cst.GetPosition().x() - root.x());
    const double dy = std::abs(cst.GetPosition().y() - root.y());
    // Snapping leaves one offset at zero, so the larger one shows the direction: (50, 0) from the
    // root (0, 0) is horizontal. Equal offsets show none.
    if (dx == dy)
        return AssertFailed("Invalid internal cst type");

    const auto line = ZUKAsk<IUnknown>(ZUKSktConstraintQueryToolbox::GetAccessParentOnCst, cst);
    if (!line)
        return line.result;
    return CreateGeometricCst(dx > dy ? ZUK2DCstType::Horizontal : ZUK2DCstType::Vertical, line, nullptr, created);
}

} // namespace plexor
