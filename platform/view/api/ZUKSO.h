#pragma once

#include <ZUKEventSubscriber.h>
#include <ZUKPathElement.h>

#include <memory>
#include <vector>

/// A set of objects, usually paths, in the order in which they came. It holds a reference on each and counts from 0.
/// Two paths are the same member when they hold the same components. Copying a set costs nothing until one of the
/// two is changed.
class ZUK_EXPORT ZUKSO : public ZUKEventSubscriber
{
    ZUK_CLASS(ZUKSO, ZUKEventSubscriber);

public:
    using Members = std::vector<ZUKBaseUnknown_var>;

    ZUKSO() = default;
    /// The caller vouches that the members are distinct and not null: nothing is compared.
    explicit ZUKSO(Members members) : _Members(std::make_shared<Members>(std::move(members))) {}

    int GetSize() const { return _Members ? static_cast<int>(_Members->size()) : 0; }
    /// Null for an index out of range. No reference is added.
    ZUKBaseUnknown* operator[](int index) const
    {
        return index >= 0 && index < GetSize() ? (*_Members)[static_cast<std::size_t>(index)].Get() : nullptr;
    }
    /// The same member as a path; null when it is something else.
    ZUKPathElement* GetPath(int index) const { return ZUKSysDynamicCast<ZUKPathElement>((*this)[index]); }

    bool IsMember(const IUnknown* element) const { return Locate(element) >= 0; }

    /// `S_FALSE` for a member, `E_INVALIDARG` for null.
    virtual HRESULT AddElement(IUnknown* element);
    /// `S_FALSE` when it is no member.
    virtual HRESULT RemoveElement(IUnknown* element);
    virtual void Empty();

private:
    int Locate(const IUnknown* element) const;
    Members& Edit();

    std::shared_ptr<Members> _Members; ///< shared with copies; null stands for none
};

/// The paths of the pickable elements that a viewer shows, in order of creation. Whoever gets one may change it.
class ZUK_EXPORT ZUKVisibleElement : public ZUKSO
{
    ZUK_CLASS(ZUKVisibleElement, ZUKSO);

public:
    explicit ZUKVisibleElement(const ZUKSO& paths) : ZUKSO(paths) {}
};
