/*
 * Translates the sketcher's kind of constraint into the 2D type of the model, judging by what the
 * element is at its access and what the first parent is. The record only reads its data after
 * construction. The three access probes feed the choice in `GetType2D`; the second parent has no
 * part in it and is merely handed out with the first.
 */
#include "constraints/ZUKSktStdCstType.h"

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <QVDEllipse2D.h>
#include <QVDLine2D.h>
#include <ZUKISketchingElement.h>

using namespace plexor;

// Without a position a line or a circle has no data, and answers S_FALSE.

bool plexor::IsPointAccess(ZUKISketchingElement& element, int access)
{
    return SUCCEEDED(element.GetPointData(access, nullptr, nullptr));
}

bool plexor::IsLineAccess(ZUKISketchingElement& element, int access)
{
    // `S_FALSE` counts as success here, so a line that has no data yet is still recognised as a
    // line. A test against `S_OK` would miss it.
    return SUCCEEDED(element.GetLineData(access, nullptr, nullptr, nullptr));
}

bool plexor::IsCircleAccess(ZUKISketchingElement& element, int access)
{
    return SUCCEEDED(element.GetCircleData(access, nullptr, nullptr, nullptr));
}

ZUKSktStdCstType::ZUKSktStdCstType(ZUKSktConstraintType kind, ZUKISketchingElement* element, int access,
                                   IUnknown* parent1, IUnknown* parent2)
    : _Element(element), _Parent1(parent1), _Parent2(parent2), _Access(access), _Kind(kind)
{
}

ZUKSktStdCstType::~ZUKSktStdCstType() = default;

ZUK2DCstType ZUKSktStdCstType::GetType2D() const
{
    // Without an element all three stay false. Then only the kinds that do not look at them,
    // `OnSupport`, `OnCurve` and `Tangent`, still give a type.
    const bool point = _Element && IsPointAccess(*_Element, _Access);
    const bool line = _Element && IsLineAccess(*_Element, _Access);
    const bool circle = _Element && IsCircleAccess(*_Element, _Access);
    const bool toLine = ZUKQuery<QVDLine2D>(_Parent1);
    const bool toCircle = ZUKQuery<QVDCircle2D>(_Parent1);
    const bool toCurve = ZUKQuery<QVDCurve2D>(_Parent1);
    const auto when = [](bool holds, ZUK2DCstType type) { return holds ? type : ZUK2DCstType::None; };

    switch (_Kind)
    {
    case ZUKSktConstraintType::OnSupport:
    case ZUKSktConstraintType::OnCurve:
        return ZUK2DCstType::On;
    case ZUKSktConstraintType::Perpendicular:
        return when(line && (toLine || toCircle || toCurve), ZUK2DCstType::Perpendicular);
    case ZUKSktConstraintType::Parallel:
        // The pair decides: a line access with a line parent is parallel, a circle access with a
        // circle parent is concentric, and a line with a circle gives `None`.
        return line && toLine ? ZUK2DCstType::Parallel : when(circle && toCircle, ZUK2DCstType::Concentric);
    case ZUKSktConstraintType::Tangent:
        return ZUK2DCstType::Tangent;
    case ZUKSktConstraintType::Middle:
        return when(point && toLine, ZUK2DCstType::Middle);
    case ZUKSktConstraintType::EndPoint:
        return when(point && toCurve, ZUK2DCstType::Limits);
    case ZUKSktConstraintType::Coincident:
        return when(point && (toCircle || ZUKQuery<QVDEllipse2D>(_Parent1)), ZUK2DCstType::Concentric);
    default:
        return ZUK2DCstType::None;
    }
}

void ZUKSktStdCstType::GetElement(ZUKISketchingElement*& element, int& access) const
{
    ZUKHandOver(&element, _Element);
    access = _Access;
}

void ZUKSktStdCstType::GetParents(IUnknown*& parent1, IUnknown*& parent2) const
{
    ZUKHandOver(&parent1, _Parent1);
    ZUKHandOver(&parent2, _Parent2);
}
