/*
 * Registers which class answers which interface, and finds the entry for a given metaobject. Each
 * ZUKFillDictionary adds itself on construction and removes itself on destruction.
 * Dictionary::Find builds a metaobject's table on its first query and leaves a pointer to it in
 * _Interfaces. Each change of the entries drops all tables, so the next query builds a fresh one.
 */
#include "system/standin/Dictionary.h"

#include "system/standin/Immortal.h"
#include "system/standin/System.h"

#include <algorithm>
#include <bit>

namespace plexor
{
namespace
{

bool AppliesTo(const ZUKFillDictionary& entry, const ZUKMetaClass& type)
{
    const auto extended = entry.implementation.GetExtendedTypes();
    // Without extended types the entry describes the component class itself, which is compared by
    // address. Otherwise it serves the types it names.
    if (extended.empty())
        return &entry.implementation == &type;
    return std::find(extended.begin(), extended.end(), std::string_view(type.IsA())) != extended.end();
}

} // namespace

// The size is a power of two above four times the entries, so that the mask can wrap an index and
// a free slot always ends a probe. Three entries give bit_ceil(13) = 16 slots and mask 15; none
// give one empty slot.
InterfaceTable::InterfaceTable(const std::vector<const ZUKFillDictionary*>& entries)
    : _Slots(std::bit_ceil(4 * entries.size() + 1)), _Mask(_Slots.size() - 1)
{
    for (const ZUKFillDictionary* entry : entries)
    {
        const IID& iid = entry->interface.GetClassId();
        if (Slot& slot = _Slots[IndexOf(iid)]; !slot.entry)
            slot = {iid, entry};
    }
}

void Dictionary::Add(const ZUKFillDictionary& entry)
{
    _Entries.push_back(&entry);
    ForgetTables();
}

void Dictionary::Remove(const ZUKFillDictionary& entry)
{
    std::erase(_Entries, &entry);
    ForgetTables();
}

void* Dictionary::Upcast(void* object, const ZUKMetaClass& from, const IID& to)
{
    // Each step may move the pointer, since a base can lie at another address. When `from` already
    // is `to`, the object comes back unchanged.
    for (const ZUKMetaClass* interface = &from; interface->_Id != to; interface = interface->_CastBase)
    {
        if (!interface->_ToBase)
            return nullptr;
        object = interface->_ToBase(object);
    }
    return object;
}

const InterfaceTable& Dictionary::BuildTable(const ZUKMetaClass& type)
{
    auto& dictionary = Immortal<Dictionary>();
    std::vector<const ZUKFillDictionary*> mostDerivedFirst;
    // Walking from the type to its bases lets a derived class override an inherited entry, as the
    // table keeps the first.
    for (const ZUKMetaClass* ancestor = &type; ancestor; ancestor = ancestor->_Base)
    {
        std::copy_if(dictionary._Entries.begin(), dictionary._Entries.end(), std::back_inserter(mostDerivedFirst),
                     [ancestor](const ZUKFillDictionary* entry) { return AppliesTo(*entry, *ancestor); });
    }
    // _Tables is a list because _Interfaces points into it: adding an element must not move the
    // others.
    type._Interfaces = &dictionary._Tables.emplace_back(&type, InterfaceTable(mostDerivedFirst)).second;
    return *type._Interfaces;
}

void Dictionary::ForgetTables()
{
    // Reset before the tables go, or Find would follow a dangling pointer.
    for (const auto& [type, table] : _Tables)
        type->_Interfaces = nullptr;
    _Tables.clear();
}

const std::vector<const ZUKFillDictionary*>& GetDictionaryEntries()
{
    return Immortal<Dictionary>().GetEntries();
}

} // namespace plexor

using namespace plexor;

ZUKFillDictionary::ZUKFillDictionary(const ZUKMetaClass& implementation, const ZUKMetaClass& interface, Creator creator,
                                     Precondition precondition)
    : implementation(implementation), interface(interface), creator(creator), precondition(precondition)
{
    Immortal<Dictionary>().Add(*this);
}

ZUKFillDictionary::~ZUKFillDictionary()
{
    Immortal<Dictionary>().Remove(*this);
}

bool ZUKMetaClass::IsAKindOf(std::string_view name) const
{
    return name == _Name || (_Base && _Base->IsAKindOf(name));
}

bool ZUKMetaClass::IsAKindOf(const ZUKMetaClass& kind) const
{
    return &kind == this || (_Base && _Base->IsAKindOf(kind));
}

bool ZUKMetaClass::SupportInterface(const IID& iid) const
{
    return Dictionary::Find(*this, iid) != nullptr;
}
