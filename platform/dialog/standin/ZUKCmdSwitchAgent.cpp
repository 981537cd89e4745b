#include <ZUKCmdSwitchAgent.h>

ZUK_IMPLEMENTS(ZUKCmdSwitchAgent, ZUKICmdSwitchAgent);

ZUKCmdSwitchAgent::ZUKCmdSwitchAgent(const ZUKString& id, ZUKString headerName, ZUKDlgEngBehavior behavior,
                                     ZUKCommandMode mode)
    : ZUKDialogAgent(id, behavior, mode), _HeaderName(std::move(headerName))
{
}
