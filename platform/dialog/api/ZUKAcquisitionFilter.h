#pragma once

#include <ZUKBaseUnknown.h>

class ZUKCommand;

/// A command's veto on what one of its agents is about to accept.
class ZUK_EXPORT ZUKAcquisitionFilter : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKAcquisitionFilter, ZUKBaseUnknown);

public:
    /// The agent whose value is judged; not counted.
    ZUKCommand* GetCommand() const { return _Agent; }
    void SetCommand(ZUKCommand* agent) { _Agent = agent; }

    /// False refuses the value.
    virtual bool Test() = 0;

private:
    ZUKCommand* _Agent = nullptr;
};
