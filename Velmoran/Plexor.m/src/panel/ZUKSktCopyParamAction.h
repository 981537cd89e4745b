/// The items that copy a measure of the picked element into a value parameter.
#pragma once

#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "panel/ZUKSktAssistantAction.h"

/// The value is measured when the item is built, and counts as typed when it is chosen.
class ZUKSktCopyParamAction : public ZUKSktAssistantAction
{
    ZUK_CLASS(ZUKSktCopyParamAction, ZUKSktAssistantAction);

public:
    HRESULT Execute() override;

protected:
    ZUKSktCopyParamAction(ZUKSketchingAssistant& agent, ZUKSktBasicParameter& parameter, IUnknown& parent)
        : ZUKSktAssistantAction(agent), _Parameter(&parameter), _Parent(&parent)
    {
    }

    /// As the parameter holds it; none when the parent has no such measure.
    virtual std::optional<double> ComputeValue(IUnknown& parent) const = 0;
    virtual const char* GetResourceKey() const = 0;

private:
    HRESULT AddItemTo(ZUKDialog& menu) override;

    ZUKHandle<ZUKSktBasicParameter> _Parameter;
    ZUKBaseUnknown_var _Parent;
    double _Value = 0;
};

/// The length of a line or the radius of a circle, whichever the parameter is.
class ZUKSktCopyLenRadAction : public ZUKSktCopyParamAction
{
    ZUK_CLASS(ZUKSktCopyLenRadAction, ZUKSktCopyParamAction);

public:
    ZUKSktCopyLenRadAction(ZUKSketchingAssistant& agent, ZUKSktLenRadParam& parameter, IUnknown& parent)
        : ZUKSktCopyParamAction(agent, parameter, parent), _Kind(parameter.GetParamKind())
    {
    }

private:
    bool IsLength() const { return _Kind == ZUKSktLenRadKind::Length || _Kind == ZUKSktLenRadKind::SymmetricLength; }
    std::optional<double> ComputeValue(IUnknown& parent) const override;
    const char* GetResourceKey() const override { return IsLength() ? "LenRadCopy.Length" : "LenRadCopy.Radius"; }

    ZUKSktLenRadKind _Kind;
};

/// The radius of a circle, for a circle through three points.
class ZUKSktCopy3PtsCirRadAction : public ZUKSktCopyParamAction
{
    ZUK_CLASS(ZUKSktCopy3PtsCirRadAction, ZUKSktCopyParamAction);

public:
    ZUKSktCopy3PtsCirRadAction(ZUKSketchingAssistant& agent, ZUKSktBasicParameter& parameter, IUnknown& parent)
        : ZUKSktCopyParamAction(agent, parameter, parent)
    {
    }

private:
    std::optional<double> ComputeValue(IUnknown& parent) const override;
    const char* GetResourceKey() const override { return "Cir3PtsRad"; }
};
