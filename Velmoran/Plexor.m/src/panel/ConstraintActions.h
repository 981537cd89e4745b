/// The items that lock a constraint, and that drop the lock.
#pragma once

#include "panel/ZUKSktAssistantAction.h"

#include <ZUKSktConstraint.h>
#include <ZUKSktCstType.h>

/// Imposes one of the constraints that are possible with the picked element. Its candidate is made when the item is
/// built, for the pointer's position then.
class ZUKSktCreateCstAction : public ZUKSktAssistantAction
{
    ZUK_CLASS(ZUKSktCreateCstAction, ZUKSktAssistantAction);

public:
    ZUKSktCreateCstAction(ZUKSketchingAssistant& agent, ZUKSktCstType& type)
        : ZUKSktAssistantAction(agent), _Type(&type)
    {
    }

    HRESULT Execute() override;

private:
    HRESULT AddItemTo(ZUKDialog& menu) override;
    bool FitsLock(ZUKISketchingElement& shape) const;

    ZUKHandle<ZUKSktCstType> _Type;
    ZUKHandle<ZUKSktConstraint> _Candidate; ///< null when it cannot apply
};

/// Drops the locked constraint, or lets a typed value follow the pointer again.
class ZUKSktResetCstAction : public ZUKSktAssistantAction
{
    ZUK_CLASS(ZUKSktResetCstAction, ZUKSktAssistantAction);

public:
    explicit ZUKSktResetCstAction(ZUKSketchingAssistant& agent) : ZUKSktAssistantAction(agent) {}

    HRESULT Execute() override;

private:
    HRESULT AddItemTo(ZUKDialog& menu) override;
};
