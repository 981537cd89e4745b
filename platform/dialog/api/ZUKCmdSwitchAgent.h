#pragma once

#include <ZUKDialogAgent.h>

/// An agent that stands for another command, which the user may start from within the running one.
class ZUK_EXPORT ZUKICmdSwitchAgent : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKICmdSwitchAgent, ZUKBaseUnknown);

public:
    /// The name of that command's header.
    virtual const ZUKString& GetHeaderName() const = 0;
};

class ZUK_EXPORT ZUKCmdSwitchAgent : public ZUKDialogAgent, public ZUKICmdSwitchAgent
{
    ZUK_CLASS(ZUKCmdSwitchAgent, ZUKDialogAgent);

public:
    ZUKCmdSwitchAgent(const ZUKString& id, ZUKString headerName, ZUKDlgEngBehavior behavior, ZUKCommandMode mode);

    const ZUKString& GetHeaderName() const override { return _HeaderName; }

private:
    ZUKString _HeaderName;
};
