/// From an interface to the object that implements it, with a check of its class.
#pragma once

#include "Assertions.h"

#include <ZUKWeakHandle.h>

/// The implementation object, with a reference.
HRESULT ZUKSktGetImplementation(IUnknown* component, IUnknown** out);
/// The same; `E_FAIL` and null when it is not of that kind. A null kind accepts any.
HRESULT ZUKSktGetImplementationOfKind(IUnknown* component, const ZUKMetaClass* kind, IUnknown** out);

/// The implementation object, without a reference. An object of another kind is reported to the abend log with the
/// caller's file and line, and gives null; a null or dead one gives null quietly.
IUnknown* ZUKSktSafeStaticCastForObj(const ZUKMetaClass& kind, IUnknown* component, const char* file, int line);
IUnknown* ZUKSktSafeStaticCastForWR(const ZUKMetaClass& kind, const ZUKBaseUnknown_WR& reference, const char* file,
                                    int line);

namespace plexor
{

/// For an object that must be a `T`. Where it merely may be, use `ZUKSysDynamicCast`.
template <class T>
T* SafeCast(IUnknown* component, SourceLine where = SourceLine())
{
    return ZUKSysDynamicCast<T>(ZUKSktSafeStaticCastForObj(T::MetaObject(), component, where.file, where.line));
}

template <class T>
T* SafeCastWeak(const ZUKBaseUnknown_WR& reference, SourceLine where = SourceLine())
{
    return ZUKSysDynamicCast<T>(ZUKSktSafeStaticCastForWR(T::MetaObject(), reference, where.file, where.line));
}

} // namespace plexor
