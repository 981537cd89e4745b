/*
 * Holds a chain of objects from the outermost to the last added, each by its implementation object
 * and with a reference.
 */
#include <ZUKPathElement.h>

#include <algorithm>

void ZUKPathElement::AddChildElement(IUnknown* element)
{
    if (element)
        _Elements.emplace_back(element->GetImpl());
}

void ZUKPathElement::RemoveElement(const IUnknown* element)
{
    // Resolved first: the path may hold the last reference on the element.
    const ZUKBaseUnknown_var component = FindElement(element);
    // Takes out every entry for the object, not just the first one found.
    std::erase(_Elements, component);
}

ZUKBaseUnknown* ZUKPathElement::FindElement(const IID& iid) const
{
    // Searched from the end, so the element added last wins. Asking for ZUKBaseUnknown gives that
    // last element without a query.
    for (auto element = _Elements.rbegin(); element != _Elements.rend(); ++element)
    {
        if (iid == ZUKBaseUnknown::ClassId() || (*element)->FindInterface(iid, iid))
            return *element;
    }
    return nullptr;
}

ZUKBaseUnknown* ZUKPathElement::FindElement(const IUnknown* element) const
{
    for (ZUKBaseUnknown* held : _Elements)
    {
        if (held->IsEqual(element))
            return held;
    }
    return nullptr;
}
