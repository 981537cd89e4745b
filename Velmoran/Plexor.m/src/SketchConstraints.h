#pragma once

#include <ZUKList.h>
#include <ZUKSketchFactoryToolbox.h>

namespace plexor
{

/// `ZUKSketchFactoryToolbox::CreateConstraint` as nearly everybody needs it: on one or two elements, with no positions.
/// Without a factory the active sketch's is used. The new constraint is appended to `created`, when that is given.
inline HRESULT CreateSketchConstraint(ZUK2DCstType type, IUnknown* first, IUnknown* second = nullptr,
                                      ZUKI2DConstraintFactory* factory = nullptr,
                                      ZUKListValZUKBaseUnknown_var* created = nullptr)
{
    ZUKBaseUnknown_var constraint;
    const HRESULT result =
        ZUKSketchFactoryToolbox::CreateConstraint(first, nullptr, second, nullptr, nullptr, nullptr, nullptr, type, 0,
                                                  0, factory, &IUnknown::ClassId(), constraint.Out());
    ZUKAppendComponent(created, constraint);
    return result;
}

} // namespace plexor
