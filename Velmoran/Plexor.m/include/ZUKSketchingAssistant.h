#pragma once

#include <ZUKDialogAgent.h>
#include <ZUKMathVector.h>

class ZUKAcquisitionFilter;
class ZUKISketchingElement;
class ZUKSketchingAssistantModel;
class ZUKSktConstraint;

/// The pick agent: the dialog agent that a creation command puts into its state graph to acquire one grip point of
/// a shape, snapped to the grid and to the geometry around it. It holds only the acquisition model; decoding,
/// display, panel and menu are extensions of its type.
class ZUK_EXPORT ZUKSketchingAssistant : public ZUKDialogAgent
{
    ZUK_CLASS(ZUKSketchingAssistant, ZUKDialogAgent);

public:
    enum class ValuationMode
    {
        Valuation = 0,    ///< a click or a value accepted the candidate
        Prevaluation = 1, ///< the candidate follows the pointer
        NoValuation = 2,  ///< at first, and after every reset
        Valuating = 3     ///< only while the acquisition filter is asked
    };

    /// Without a sketch form, the agent works on the active sketch of its editor.
    explicit ZUKSketchingAssistant(const ZUKString& name, ZUKBaseUnknown* sketchForm = nullptr);
    ~ZUKSketchingAssistant() override;

    /// The start of a state makes the agent's grip point current; any other activation does nothing.
    ZUKStatusChangeRC Activate(ZUKCommand* sender, ZUKNotification* notification) override;
    /// Wipes the shape as well, so never call it between two clicks. Call it once when the command dies: the shape
    /// and its parameters hold each other until then.
    void InitializeAcquisition() override;

    /// These are the model's operations of the same names.
    void SetCurrentElem(ZUKISketchingElement* element, int gripPoint);
    HRESULT GetCurrentElem(const IID& iid, IUnknown** out);
    HRESULT GetProjectedPos(const ZUKMathPoint2D*& out);
    HRESULT GetCoincidentPoint(IUnknown*& out);
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created);
    HRESULT AddLockCst(ZUKSktConstraint& candidate);
    void SetFilter(ZUKAcquisitionFilter* filter);
    ValuationMode GetValuation();
    HRESULT GetParamValuation(unsigned long* out);

    ZUKSketchingAssistantModel& GetModel() { return *_Model; }

    /// When the agent has none, it takes the active sketch of its editor and keeps it. Empty when there is none.
    const ZUKBaseUnknown_var& GetSketchForm();
    void SetSketchForm(ZUKBaseUnknown* sketchForm);

private:
    ZUKBaseUnknown_var _SketchForm;
    const ZUKHandle<ZUKSketchingAssistantModel> _Model;
};
