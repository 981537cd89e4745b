#pragma once

#include <ZUKBaseUnknown.h>

class ZUKCommand;
class ZUKNotification;
class ZUKPathElement;
class ZUKSketchingAssistantModel;
class ZUKSktConstraint;
class ZUKSktConstraintManager;
class ZUKSO;

/// The base of the decoders that search candidate constraints for the pick agent that they extend. It knows whom to
/// ask, and in which order. `query` names the interface through which a model element offers its candidate.
class ZUK_EXPORT ZUKSktStandardSketchingAgent : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktStandardSketchingAgent, ZUKBaseUnknown);

protected:
    /// Inserts into the model the candidates of the shape itself, of the visible elements that pass the filter (if
    /// any), and of the two axes. `S_FALSE` when nothing is visible; `E_FAIL`, with nothing inserted, without axes.
    virtual HRESULT ComputeBestConstraint(const ZUKSktConstraintManager& manager, const IID& query,
                                          const ZUKPathElement* filter);
    /// The candidate of one element, with a reference, when the answer is `S_OK`.
    virtual HRESULT GetConstraint(IUnknown* element, const ZUKSktConstraintManager& manager, const IID& query,
                                  ZUKSktConstraint*& out);

    /// Inserts the candidate of one element. `S_FALSE` when it has none. `traceText` may be null.
    HRESULT AddConstraint(ZUKSketchingAssistantModel& model, IUnknown& element, const ZUKSktConstraintManager& manager,
                          const IID& query, const char* traceText);
    /// Does so for each member of the set that the shape accepts as a parent. False when there is no shape.
    bool AddConstraints(ZUKSketchingAssistantModel& model, const ZUKSO& elements,
                        const ZUKSktConstraintManager& manager, const IID& query, const ZUKPathElement* filter);

    /// 0 when the path is, element for element, the leaf's end of the filter; else 1.
    static int ApplyFilter(const ZUKPathElement& filter, const ZUKPathElement& path);
    /// The modifier keys of the notification's pointer event; 0 when it has none.
    static int GetModifier(ZUKCommand& sender, ZUKNotification& notification);
};
