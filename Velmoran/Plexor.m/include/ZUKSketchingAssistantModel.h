#pragma once

#include <ZUKSketchingAssistant.h>
#include <ZUKSktConstraintType.h>

class ZUKSO;

/// The state of one acquisition, shared by the pick agent, its decoders, the constraint queries and the shapes: the
/// shape being drawn, the pointer and what lies around it, the candidates found there, and the one that was kept.
///
/// Every object handed out through a parameter carries a reference, and is null unless the answer is `S_OK`.
class ZUK_EXPORT ZUKSketchingAssistantModel : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSketchingAssistantModel, ZUKBaseUnknown);

public:
    using ValuationMode = ZUKSketchingAssistant::ValuationMode;

    /// Makes the grip point current on the shape, and locks the values typed for it.
    virtual HRESULT InitActivation() = 0;
    virtual int ReservedOperation() = 0;

    /// Does nothing at all for the shape already held. A grip point below 1 keeps the previous number.
    virtual void SetCurrentElem(ZUKISketchingElement* element, int gripPoint) = 0;
    /// `S_FALSE` when there is no shape.
    virtual HRESULT GetCurrentElem(const IID& iid, IUnknown** out) = 0;

    /// The position of the kept candidate, valid until the next decoding. `E_FAIL` when nothing is valuated.
    virtual HRESULT GetProjectedPos(const ZUKMathPoint2D*& out) = 0;
    /// The model point under the kept candidate. `S_FALSE` when there is none, `E_FAIL` without an active candidate.
    virtual HRESULT GetCoincidentPoint(IUnknown*& out) = 0;
    /// Creates the sketch constraints of the kept candidate. `S_FALSE` when the shape has no model geometry yet and
    /// takes the candidate for its commit; `E_FAIL` for no candidate, an inactive one, or a value parameter.
    virtual HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) = 0;

    /// Locks the candidate and inserts it.
    virtual HRESULT AddLockCst(ZUKSktConstraint& candidate) = 0;
    /// The filter may refuse a click. It stays the caller's.
    virtual void SetFilter(ZUKAcquisitionFilter* filter) = 0;
    virtual ValuationMode GetValuation() = 0;
    /// Forgets the candidates, the elements around the pointer, and the shape's points and parameters.
    virtual void InitializeAcquisition() = 0;
    /// The word given with the last valuation. `S_FALSE` when it was 0.
    virtual HRESULT GetParamValuation(unsigned long* out) = 0;

    /// The pointer, in sketch coordinates and before any snapping.
    virtual const ZUKMathPoint2D& GetDecodedPos() = 0;
    /// How near the pointer something must be to count, in sketch units.
    virtual double GetSearchTolerance() = 0;

    /// Keeps the candidate, moves the pending geometry to it and notifies the agent's subscribers. `S_FALSE`, with
    /// nothing valuated any more, when the shape refuses the position or the filter the click.
    virtual HRESULT Valuate(ZUKSktConstraint& candidate, ValuationMode mode, unsigned long paramValuation) = 0;
    /// The kept candidate. `E_FAIL` when nothing is valuated.
    virtual HRESULT GetValuationCst(ZUKSktConstraint*& out) = 0;

    /// The paths of the picked elements, and of the visible ones. `S_FALSE` when there is no set.
    virtual HRESULT GetSelectedElems(ZUKSO*& out) = 0;
    virtual HRESULT GetFarElems(ZUKSO*& out) = 0;

    virtual void SetDecodedPos(const ZUKMathPoint2D& position) = 0;
    virtual void SetSearchTolerance(double tolerance) = 0;
    virtual void SetSelectedElems(ZUKSO* paths) = 0;
    virtual void SetFarElems(ZUKSO* paths) = 0;

    /// Restarts the candidates at the decoded position; a locked one survives. Until this has succeeded once, the
    /// next four operations answer `E_FAIL`.
    virtual HRESULT InitCstArray() = 0;
    virtual HRESULT ClearCstArray() = 0;
    /// `S_FALSE` when one of its combinations with the other candidates was refused.
    virtual HRESULT InsertCst(ZUKSktConstraint& candidate, ZUKSktConstraintType* lowest = nullptr) = 0;
    virtual HRESULT GetBestCst(ZUKSktConstraint*& out) = 0;
    /// `S_FALSE` when nothing is locked.
    virtual HRESULT GetLockedCst(ZUKSktConstraint*& out) = 0;
    /// 1 until `AddLockCst` has added a lock.
    virtual int HasNoLockCst() = 0;

    /// The agent that owns this model; no reference is added.
    virtual ZUKSketchingAssistant* GetAssistant() = 0;
};
