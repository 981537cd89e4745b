#pragma once

#include "sketch/standin/SketchGeometry.h"

#include <ZUK2DCstType.h>
#include <ZUKI2DConstraint.h>

namespace plexor
{

/// A constraint on one or two geometries. Nothing solves it: it records what was true when it was made.
class ZUK_EXPORT SketchConstraint : public SketchElement, public ZUKI2DConstraint
{
    ZUK_CLASS(SketchConstraint, SketchElement);

public:
    SketchConstraint(ZUK2DCstType type, SketchGeometry& first, SketchGeometry* second);

    /// Whether such a constraint means anything. None does between an element and itself or its own centre.
    static bool MakesSense(ZUK2DCstType type, const SketchGeometry& first, const SketchGeometry* second);

    ZUK2DCstType GetType() const { return _Type; }

    /// The parents, in the order in which they were given. There may be no second.
    SketchGeometry& GetFirst() const { return *_First; }
    SketchGeometry* GetSecond() const { return _Second.Get(); }

    /// What a dimension measures now; nothing for a geometric constraint. A distance is taken to the untrimmed curve,
    /// and an angle is the one between two directions, from 0 to pi.
    std::optional<double> GetValue() const;

private:
    friend class Sketch;

    void LinkToParents();
    void UnlinkFromParents();

    ZUK2DCstType _Type;
    ZUKHandle<SketchGeometry> _First;
    ZUKHandle<SketchGeometry> _Second;
};

} // namespace plexor
