#pragma once

#include <ZUKSO.h>

/// Paths that an editor shows as selected, highlighted or preselected. Each change is published at once when
/// `notify` is set; otherwise `EndBatch` publishes the changes as one.
class ZUK_EXPORT ZUKSelectionSet : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSelectionSet, ZUKBaseUnknown);

public:
    static constexpr ZUKCallbackEvent SET_MODIFIED() { return "SET_MODIFIED"; }

    const ZUKSO& GetContent() const { return _Content; }

    void AddElement(IUnknown* element, bool notify = true);
    void RemoveElement(IUnknown* element, bool notify = true);
    /// Adds every member of the set, as one change.
    void AddSO(const ZUKSO& elements);
    void Empty(bool notify = true);
    void EndBatch();

private:
    void Changed(bool changed, bool notify);

    ZUKSO _Content;
    bool _Unpublished = false;
};

/// The current selection, the highlight and the preselection.
using ZUKCSO = ZUKSelectionSet;
using ZUKHSO = ZUKSelectionSet;
using ZUKPSO = ZUKSelectionSet;
