#pragma once

#include <ZUKDialogAgent.h>

/// An on/off option for a state of a creation command. The tools palette shows it as a check button, and a click
/// there changes the state and valuates the agent. It starts off and sensitive.
class ZUK_EXPORT ZUKSktCheckAgent : public ZUKDialogAgent
{
    ZUK_CLASS(ZUKSktCheckAgent, ZUKDialogAgent);

public:
    explicit ZUKSktCheckAgent(const ZUKString& name);

    /// Non-zero is on, and sensitive. The setters tell nobody: the button follows at the palette's next refresh.
    unsigned char GetState() const { return _State; }
    void SetState(unsigned char state) { _State = state; }
    unsigned char GetSensitivity() const { return _Sensitivity; }
    void SetSensitivity(unsigned char sensitivity) { _Sensitivity = sensitivity; }

    /// Sets the state and publishes a valuation.
    void ModifyState(unsigned char state);

private:
    unsigned char _State = 0;
    unsigned char _Sensitivity = 1;
};
