#pragma once

#include <ZUKSO.h>

/// The paths that the user picked last, oldest first, so that they keep offering candidates when the viewer no longer
/// reports them. Each holds an element that answers the reference interface, and leaves when that element dies.
class ZUK_EXPORT ZUKSktElementStack : public ZUKSO
{
    ZUK_CLASS(ZUKSktElementStack, ZUKSO);

public:
    /// What `AddElementInStack` answers.
    enum Outcome
    {
        Refused = 0,
        Added = 1,
        AlreadyStacked = 2
    };

    ZUKSktElementStack(const ZUKSktElementStack&) = delete;
    ZUKSktElementStack& operator=(const ZUKSktElementStack&) = delete;

    void SetReferenceIID(const IID& iid) { _ReferenceIID = iid; }

    /// A stack that holds exactly `capacity` paths drops its oldest first; one that holds more is not trimmed.
    int AddElementInStack(ZUKPathElement* path, int capacity);

    /// Always `E_FAIL`: use `AddElementInStack`.
    HRESULT AddElement(IUnknown* element) override;
    HRESULT RemoveElement(IUnknown* element) override;
    void Empty() override;

protected:
    ZUKSktElementStack() = default;
    ~ZUKSktElementStack() override = default;

    /// Drops every path that holds the element.
    void RemoveOneLeafElement(ZUKBaseUnknown* element);

private:
    bool IsWatched(const ZUKBaseUnknown* element) const;
    void AddCB(ZUKBaseUnknown* element);
    void RemoveCB(ZUKBaseUnknown* element);
    void HandleOnDeleteEvent(ZUKBaseUnknown* publisher);

    IID _ReferenceIID;
};
