/*
 * Gets from an interface to its implementation object by QueryInterface, then checks that object's
 * class through its meta object. The getters hand the caller a reference, while the casts return a
 * borrowed pointer and log a mismatch. The weak form resolves its reference and follows the same
 * path as the plain cast.
 */
#include "geometry/ZUKSktSafeCast.h"

#include <ZUKLog.h>

HRESULT ZUKSktGetImplementation(IUnknown* component, IUnknown** out)
{
    return ZUKSktGetImplementationOfKind(component, nullptr, out);
}

HRESULT ZUKSktGetImplementationOfKind(IUnknown* component, const ZUKMetaClass* kind, IUnknown** out)
{
    if (!component || !out)
        return E_INVALIDARG;

    ZUKBaseUnknown_var implementation;
    const HRESULT result = component->QueryInterface(ZUKBaseUnknown::ClassId(), implementation.Out());
    // Only an object that was actually obtained can be of the wrong kind, so a failed query keeps
    // its own error code.
    const bool otherKind = implementation && kind && !implementation->GetMetaObject().IsAKindOf(*kind);
    ZUKHandOver(out, otherKind ? nullptr : implementation.Get());
    return otherKind ? E_FAIL : result;
}

IUnknown* ZUKSktSafeStaticCastForObj(const ZUKMetaClass& kind, IUnknown* component, const char* file, int line)
{
    if (!component)
        return nullptr;

    // A null file name must not reach the %s conversions below.
    const char* const fileName = file ? file : "";
    ZUKBaseUnknown_var implementation;
    if (FAILED(ZUKSktGetImplementation(component, implementation.Out())))
    {
        ZUKSysLogAbend(">> INVALID USE OF ZUKSktSafeStaticCastForObj : component has no implementation access. <<\n"
                       "\t FILE:%.128s:%4d\n",
                       fileName, line);
        return nullptr;
    }
    if (!implementation->GetMetaObject().IsAKindOf(kind))
    {
        ZUKSysLogAbend(">> INVALID STATIC CAST : component is not of the desired %.40s type in function "
                       "ZUKSktSafeStaticCastForObj [Actual type:%.40s]. <<\n\t FILE:%.128s:%4d\n",
                       kind.IsA(), implementation->IsA(), fileName, line);
        return nullptr;
    }
    // The local handle gives up its reference on return, so the pointer is good only while
    // something else keeps the object alive.
    return implementation;
}

IUnknown* ZUKSktSafeStaticCastForWR(const ZUKMetaClass& kind, const ZUKBaseUnknown_WR& reference, const char* file,
                                    int line)
{
    return ZUKSktSafeStaticCastForObj(kind, reference.GetComponent(), file, line);
}
