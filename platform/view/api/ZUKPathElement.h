#pragma once

#include <ZUKBaseUnknown.h>

#include <vector>

/// Names an object by the chain of components that leads to it, from a root (index 0) to the leaf. It holds a
/// reference on each. No operation that answers a plain pointer adds a reference.
class ZUK_EXPORT ZUKPathElement : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKPathElement, ZUKBaseUnknown);

public:
    ZUKPathElement() = default;
    explicit ZUKPathElement(IUnknown* element) { AddChildElement(element); }

    ZUKHandle<ZUKPathElement> Clone() const { return ZUKNew<ZUKPathElement>(*this); }

    int GetSize() const { return static_cast<int>(_Elements.size()); }
    /// Null for an index out of range.
    ZUKBaseUnknown* operator[](int index) const
    {
        return index >= 0 && index < GetSize() ? _Elements[static_cast<std::size_t>(index)].Get() : nullptr;
    }
    ZUKBaseUnknown* GetLeaf() const { return (*this)[GetSize() - 1]; }

    /// Makes the element's component the new leaf. Null is ignored.
    void AddChildElement(IUnknown* element);
    void RemoveElement(const IUnknown* element);

    /// The element nearest the leaf that answers the interface, or null.
    ZUKBaseUnknown* FindElement(const IID& iid) const;
    /// The object's component when the path holds it, or null.
    ZUKBaseUnknown* FindElement(const IUnknown* element) const;
    /// The interface `I` of the element nearest the leaf that answers it.
    template <class I>
    ZUKHandle<I> FindElement() const
    {
        return ZUKQuery<I>(FindElement(I::ClassId()));
    }

    /// The same components in the same order.
    bool operator==(const ZUKPathElement& other) const { return _Elements == other._Elements; }

private:
    std::vector<ZUKBaseUnknown_var> _Elements;
};
