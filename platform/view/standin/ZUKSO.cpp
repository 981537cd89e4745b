#include <ZUKSO.h>

HRESULT ZUKSO::AddElement(IUnknown* element)
{
    if (!element)
        return E_INVALIDARG;
    if (IsMember(element))
        return S_FALSE;

    Edit().emplace_back(element->GetImpl());
    return S_OK;
}

HRESULT ZUKSO::RemoveElement(IUnknown* element)
{
    const int index = Locate(element);
    if (index < 0)
        return S_FALSE;

    // Kept until the set is whole again: the death of a member may call back.
    const ZUKBaseUnknown_var member = (*this)[index];
    Members& members = Edit();
    members.erase(members.begin() + index);
    return S_OK;
}

void ZUKSO::Empty()
{
    _Members.reset();
}

int ZUKSO::Locate(const IUnknown* element) const
{
    const auto* path = ZUKSysDynamicCast<ZUKPathElement>(element);
    for (int index = 0; index < GetSize(); ++index)
    {
        const ZUKPathElement* held = path ? GetPath(index) : nullptr;
        if (held ? *held == *path : (*this)[index]->IsEqual(element))
            return index;
    }
    return -1;
}

ZUKSO::Members& ZUKSO::Edit()
{
    if (_Members.use_count() != 1)
        _Members = std::make_shared<Members>(_Members ? *_Members : Members());
    return *_Members;
}
