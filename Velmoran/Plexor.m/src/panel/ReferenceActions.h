/// The items that choose the line from which an angle or a direction is measured.
#pragma once

#include "constraints/parameters/ZUKSktAngleParam.h"
#include "panel/ZUKSktAssistantAction.h"

#include <QVDLine2D.h>

class ZUKSktSetAngleRefAction : public ZUKSktAssistantAction
{
    ZUK_CLASS(ZUKSktSetAngleRefAction, ZUKSktAssistantAction);

public:
    /// The item is greyed unless the reference is a line.
    ZUKSktSetAngleRefAction(ZUKSketchingAssistant& agent, ZUKSktAngleParam& angle, IUnknown& reference)
        : ZUKSktAssistantAction(agent), _Angle(&angle), _Reference(&reference)
    {
    }

    HRESULT Execute() override;

private:
    HRESULT AddItemTo(ZUKDialog& menu) override;

    ZUKHandle<ZUKSktAngleParam> _Angle;
    ZUKBaseUnknown_var _Reference;
};

/// Back to the horizontal.
class ZUKSktResetAngleRefAction : public ZUKSktAssistantAction
{
    ZUK_CLASS(ZUKSktResetAngleRefAction, ZUKSktAssistantAction);

public:
    ZUKSktResetAngleRefAction(ZUKSketchingAssistant& agent, ZUKSktAngleParam& angle)
        : ZUKSktAssistantAction(agent), _Angle(&angle)
    {
    }

    HRESULT Execute() override;

private:
    HRESULT AddItemTo(ZUKDialog& menu) override;

    ZUKHandle<ZUKSktAngleParam> _Angle;
};

/// For a grip point that gives a direction; any other gets no item. A null line stands for the horizontal.
class ZUKSktSetDirGPRefAction : public ZUKSktAssistantAction
{
    ZUK_CLASS(ZUKSktSetDirGPRefAction, ZUKSktAssistantAction);

public:
    ZUKSktSetDirGPRefAction(ZUKSketchingAssistant& agent, QVDLine2D* line) : ZUKSktAssistantAction(agent), _Line(line)
    {
    }

    HRESULT Execute() override;

private:
    HRESULT AddItemTo(ZUKDialog& menu) override;

    ZUKHandle<QVDLine2D> _Line;
};
