#pragma once

#include <ZUKBaseUnknown.h>

class ZUK2DRep;
class ZUKSketchingAssistantModel;

/// The preview of a pending shape, or of one of its value parameters.
class ZUK_EXPORT ZUKISktStdAssistantVisu : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktStdAssistantVisu, ZUKBaseUnknown);

public:
    /// Only S_OK counts: `rep`, in sketch-plane coordinates, is then the caller's to put in a bag, or null when there
    /// is nothing to draw.
    virtual HRESULT BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep) = 0;
};
