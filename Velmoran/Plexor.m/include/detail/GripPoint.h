#pragma once

#include <QVDPoint2D.h>
#include <ZUKMathVector.h>

#include <optional>

namespace plexor
{

/// A point of a shape that the user fixes with a click.
struct ZUK_EXPORT GripPoint
{
    std::optional<Vec2> pos;     ///< none until it is fixed
    ZUKHandle<QVDPoint2D> point; ///< the model point that stands there, if any

    /// Fixes it on `element` when that is a point, else at `position`; either may be null. Without an element the model
    /// point stays.
    HRESULT Fix(IUnknown* element, const double position[2]);

    /// Starts afresh on that element or position; null, or an element that is no point, leaves the grip point
    /// undefined.
    void Preset(IUnknown* element);
    void Preset(const double position[2]);

    /// Gives the model point with S_OK. When there is none and a position is given, makes one there in the active
    /// sketch, moves the grip point onto it and answers S_FALSE.
    HRESULT GiveOrMakePoint(const double position[2], const IID& iid, IUnknown** out);
};

/// A new point of the active sketch. E_UNEXPECTED when its factory makes none.
HRESULT CreateGripPoint(const double pos[2], QVDPoint2D** out);

} // namespace plexor
