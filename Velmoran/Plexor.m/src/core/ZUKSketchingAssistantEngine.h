/*
 * Keeps the state of one pick agent's acquisition and answers the agent's questions about it. The
 * state falls into groups: the current element with its grip point and filter, the constraint
 * under valuation with its mode and parameter valuation, the array of candidate constraints with
 * its lock flag, and the decoded position with the search tolerance and the selected and far
 * elements. The inline accessors only read or write a field, so a setter such as SetDecodedPos
 * does not by itself valuate anything again.
 */
#pragma once

#include <ZUKSketchingAssistantModel.h>

class ZUKIGripPointGeometry;
class ZUKISktParameter;
class ZUKSktConstraintArray;

/// The acquisition model of a pick agent.
class ZUKSketchingAssistantEngine : public ZUKSketchingAssistantModel
{
    ZUK_CLASS(ZUKSketchingAssistantEngine, ZUKSketchingAssistantModel);

public:
    /// The agent owns the engine, and is not counted.
    explicit ZUKSketchingAssistantEngine(ZUKSketchingAssistant* assistant);
    ~ZUKSketchingAssistantEngine() override;

    HRESULT InitActivation() override;
    int ReservedOperation() override { return 0; }
    void SetCurrentElem(ZUKISketchingElement* element, int gripPoint) override;
    HRESULT GetCurrentElem(const IID& iid, IUnknown** out) override;
    HRESULT GetProjectedPos(const ZUKMathPoint2D*& out) override;
    HRESULT GetCoincidentPoint(IUnknown*& out) override;
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;
    HRESULT AddLockCst(ZUKSktConstraint& candidate) override;
    void SetFilter(ZUKAcquisitionFilter* filter) override;
    ValuationMode GetValuation() override { return _Mode; }
    void InitializeAcquisition() override;
    HRESULT GetParamValuation(unsigned long* out) override;
    // The result is a reference to the engine's own field: it shows the next SetDecodedPos and
    // lasts no longer than the engine.
    const ZUKMathPoint2D& GetDecodedPos() override { return _DecodedPos; }
    double GetSearchTolerance() override { return _SearchTolerance; }
    HRESULT Valuate(ZUKSktConstraint& candidate, ValuationMode mode, unsigned long paramValuation) override;
    HRESULT GetValuationCst(ZUKSktConstraint*& out) override;
    HRESULT GetSelectedElems(ZUKSO*& out) override;
    HRESULT GetFarElems(ZUKSO*& out) override;
    void SetDecodedPos(const ZUKMathPoint2D& position) override { _DecodedPos = position; }
    void SetSearchTolerance(double tolerance) override { _SearchTolerance = tolerance; }
    void SetSelectedElems(ZUKSO* paths) override;
    void SetFarElems(ZUKSO* paths) override;
    HRESULT InitCstArray() override;
    HRESULT ClearCstArray() override;
    HRESULT InsertCst(ZUKSktConstraint& candidate, ZUKSktConstraintType* lowest = nullptr) override;
    HRESULT GetBestCst(ZUKSktConstraint*& out) override;
    HRESULT GetLockedCst(ZUKSktConstraint*& out) override;
    // Answers 1 on a new engine, since the flag starts as true.
    int HasNoLockCst() override { return _NoLockCst ? 1 : 0; }
    ZUKSketchingAssistant* GetAssistant() override;

private:
    /// Null when nothing is valuated.
    ZUKSktConstraint* GetKeptCandidate() const;
    void ActivateParameter(ZUKISktParameter& parameter, bool alone);

    void ForgetValuation();
    HRESULT ResetValuation();
    void ValuateParamModifiers();
    void Notify(const ZUKHandle<ZUKNotification>& notification);

    // Fixed at construction; an engine cannot move to another agent.
    ZUKSketchingAssistant* const _Assistant;
    ZUKHandle<ZUKISketchingElement> _CurrentElem;
    // Starts at -1, the value that ZUKSktManipulatorAssistant passes for no grip point.
    int _GripIndex = -1;
    // A plain pointer, unlike the handles around it, so the field itself does not keep the filter
    // alive.
    ZUKAcquisitionFilter* _Filter = nullptr;

    ZUKHandle<ZUKSktConstraint> _CurrentCst;
    ValuationMode _Mode = ValuationMode::NoValuation;
    unsigned long _ParamValuation = 0;

    ZUKHandle<ZUKSktConstraintArray> _CstArray; ///< made on first use
    bool _NoLockCst = true;

    ZUKMathPoint2D _DecodedPos;
    double _SearchTolerance = 0;
    ZUKHandle<ZUKSO> _FarElems;
    ZUKHandle<ZUKSO> _SelectedElems;
};
