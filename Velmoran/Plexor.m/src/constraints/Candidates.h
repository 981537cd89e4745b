/// Taking a candidate apart.
#pragma once

#include <ZUKSktConstraint.h>

#include <array>

namespace plexor
{

/// The answer of a test.
constexpr HRESULT YesOrNo(bool yes)
{
    return yes ? S_OK : S_FALSE;
}

/// What `GetElements` handed out and answered.
struct CandidateElements
{
    ZUKBaseUnknown_var access;
    ZUKBaseUnknown_var parent;
    ZUKBaseUnknown_var third;
    HRESULT result = E_FAIL;
};

CandidateElements ElementsOf(const ZUKSktConstraint& candidate);

/// What a candidate leans on in the model: one element for each of its parts, or null.
struct ModelParents : std::array<ZUKBaseUnknown_var, 2>
{
    HRESULT result = E_FAIL;
};

ModelParents ModelParentsOf(const ZUKSktConstraint& candidate);

/// The two parts of a combined candidate; of any other, itself and null.
std::array<ZUKHandle<ZUKSktConstraint>, 2> PartsOf(ZUKSktConstraint& candidate);

/// Whether the candidate is a value parameter.
bool IsParameter(const ZUKSktConstraint& candidate);

/// Whether it now keeps the point on a line, a circle or a model curve.
bool HasLocus(const ZUKSktConstraint& candidate);

/// What a plain candidate ties together, and how.
struct Relation
{
    ZUKSktConstraintType kind;
    ZUKBaseUnknown_var access;
    ZUKBaseUnknown_var parent; ///< may be null

    HRESULT GetElements(IUnknown** outAccess, IUnknown** outParent, IUnknown** outThird) const;
    bool HasSameElements(const Relation& other) const;
};

} // namespace plexor
