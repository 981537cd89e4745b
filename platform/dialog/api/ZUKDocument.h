#pragma once

#include <ZUKBaseUnknown.h>

/// What an editor edits, and the root of its UI-active path. The paths of elements leave it out.
class ZUK_EXPORT ZUKDocument : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKDocument, ZUKBaseUnknown);
};
