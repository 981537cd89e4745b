/*
 * Makes switch agents and disposes of agents. Creation hands out the agent, its switch interface
 * or both, and disposal detaches the decoders before it ends the agent.
 */
#include <ZUKSktAgentFactory.h>

#include "core/Decoders.h"

#include <ZUKCmdSwitchAgent.h>
#include <ZUKLog.h>

using namespace plexor;

HRESULT ZUKSktAgentFactory::CreateSwitchAgent(const ZUKString& id, const ZUKString& headerName,
                                              ZUKDlgEngBehavior behavior, ZUKDialogAgent** agent,
                                              ZUKICmdSwitchAgent** switchAgent)
{
    const auto made = ZUKNew<ZUKCmdSwitchAgent>(id, headerName, behavior, ZUKCommandMode::Undefined);
    const auto asSwitch = ZUKQuery<ZUKICmdSwitchAgent>(made);
    ZUKHandOver(switchAgent, asSwitch);
    // The interface matters only to a caller who asked for it; with a null switchAgent, the agent
    // alone is a success.
    if (switchAgent && !asSwitch)
    {
        if (agent)
            ZUKSysLogAbend(">> FATAL ERROR : ZUKSktAgentFactory::CreateSwitchAgent, inconsistant implementation.\n");
        ZUKHandOver(agent, nullptr);
        return E_NOINTERFACE;
    }
    ZUKHandOver(agent, made);
    return agent || switchAgent ? S_OK : E_UNEXPECTED;
}

HRESULT ZUKSktAgentFactory::DestroyAgent(IUnknown*& agent)
{
    if (!agent)
        return S_OK;
    RemoveAllDecoders(*agent);

    // A bare implementation pointer that is no dialog agent is refused with E_FAIL, and the
    // caller's pointer stays set.
    if (auto* const dialogAgent = ZUKSysDynamicCast<ZUKDialogAgent>(agent))
        dialogAgent->RequestDelayedDestruction();
    else if (agent != agent->GetImpl())
        agent->Release();
    else
        return E_FAIL;
    agent = nullptr;
    return S_OK;
}
