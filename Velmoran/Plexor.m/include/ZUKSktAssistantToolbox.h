#pragma once

#include <ZUKBaseUnknown.h>

class QVDLine2D;
class ZUKPathElement;
class ZUKSketchingAssistant;
class ZUKSktConstraint;
class ZUKSO;

/// What the decoders, the panel, the menu and the display ask of a pick agent and of the shape that it draws.
class ZUK_EXPORT ZUKSktAssistantToolbox
{
public:
    /// For a candidate that comes from a typed value or a menu: inserts it, then accepts the best candidate like a
    /// click when that leaves the grip point no freedom, and else only previews it. `S_FALSE` when the candidate
    /// does not combine with the lock, or the shape refuses the position.
    static HRESULT ValuateFromDOF(ZUKSketchingAssistant& agent, ZUKSktConstraint& candidate, unsigned long param);
    /// The same, but a lock that stands in the way is dropped, be it a typed value. Never `S_FALSE`.
    static HRESULT ValuateFromDOF2(ZUKSketchingAssistant& agent, ZUKSktConstraint& candidate, unsigned long param);

    /// The modifiers of the current grip point and, when it gives a direction, its root point and its reference
    /// line (with a reference, or null). `root` and `line` may be null.
    static HRESULT GetCurrentGPModifiers(ZUKSketchingAssistant& agent, int* modifiers, double root[2],
                                         QVDLine2D** line);

    /// Adds the element that the command linked to the shape. `S_FALSE` when there is none or the set has it.
    static HRESULT AddLinkElement(ZUKSketchingAssistant& agent, ZUKSO& set);
    /// Removes what the shape refuses as a parent. `S_FALSE` when nothing is left.
    static HRESULT RemoveInvalidParents(ZUKSketchingAssistant& agent, ZUKSO& set);
    /// The element nearest the leaf that may be the parent of a constraint.
    static HRESULT GetValidConstraintParent(ZUKPathElement& path, const IID& iid, IUnknown** out);
};
