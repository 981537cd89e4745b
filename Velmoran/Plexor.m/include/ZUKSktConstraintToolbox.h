#pragma once

#include <ZUKBaseUnknown.h>

class ZUKSktConstraint;

/// Lists the elements that a candidate constraint refers to.
class ZUK_EXPORT ZUKSktConstraintToolbox
{
public:
    enum class ParentType
    {
        AllElements = 0,   ///< three for each part: the shape's access, the model element and a third one
        AccessElement = 1, ///< one for each part: the shape's access
        ModelParent = 2    ///< one for each part: what it leans on in the model
    };

    /// `parents` has room for both parts of a combined candidate: 6 entries for `AllElements`, else 2. Every entry is
    /// written, with null or with an element and its reference. `S_FALSE` when there is no such parent.
    static HRESULT GetCstParents(const ZUKSktConstraint& cst, IUnknown** parents, ParentType type);

    /// The two parts of a combined candidate, each with a reference; `S_FALSE`, and nothing written, for any other.
    static HRESULT GetCstParts(const ZUKSktConstraint& cst, ZUKSktConstraint** first, ZUKSktConstraint** second);

private:
    static HRESULT GetPlainCstParents(const ZUKSktConstraint& cst, IUnknown** parents, ParentType type);
};
