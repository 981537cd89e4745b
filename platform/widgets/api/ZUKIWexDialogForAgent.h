#pragma once

#include <ZUKBaseUnknown.h>

class ZUKDialog;
class ZUKNotification;
class ZUKWexDialogRep;

/// An object that shows widgets in the tools palette.
class ZUK_EXPORT ZUKIWexDialogForAgent : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIWexDialogForAgent, ZUKBaseUnknown);

public:
    /// Builds new widgets under `parent`, and hands out their representation with a reference.
    virtual HRESULT GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep) = 0;
    /// Makes the widgets show the present values. The notification may be null.
    virtual HRESULT UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification* notification) = 0;
    /// The widgets are about to be destroyed: forget them.
    virtual HRESULT InvalidateRep(const ZUKWexDialogRep* rep) = 0;
};
