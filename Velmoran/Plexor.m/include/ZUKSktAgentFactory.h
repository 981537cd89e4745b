#pragma once

#include <ZUKDialogAgent.h>

class ZUKICmdSwitchAgent;

/// Makes and destroys the dialog agents of a sketch command.
class ZUK_EXPORT ZUKSktAgentFactory
{
public:
    /// An agent that stands for the command of that header. Each output that is given receives a reference; with
    /// neither, the answer is `E_UNEXPECTED`.
    static HRESULT CreateSwitchAgent(const ZUKString& id, const ZUKString& headerName, ZUKDlgEngBehavior behavior,
                                     ZUKDialogAgent** agent, ZUKICmdSwitchAgent** switchAgent);

    /// Removes the agent's decoders, gives up the caller's reference when the transaction ends, and nulls the pointer.
    /// Call it once for an agent. `E_FAIL`, with the pointer kept, for an object that is no dialog agent.
    static HRESULT DestroyAgent(IUnknown*& agent);
};
