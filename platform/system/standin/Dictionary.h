/// The class dictionary. It is filled by type name; each metaobject gets a table of all that it answers, so that a
/// repeated query is one probe.
#pragma once

#include <ZUKMetaClass.h>

#include <list>
#include <vector>

namespace plexor
{

/// An open-addressed hash table from interface identifier to dictionary entry.
class InterfaceTable
{
public:
    /// Of several entries for one interface, the first wins.
    explicit InterfaceTable(const std::vector<const ZUKFillDictionary*>& entries);

    const ZUKFillDictionary* Find(const IID& iid) const { return _Slots[IndexOf(iid)].entry; }

private:
    struct Slot
    {
        IID iid;
        const ZUKFillDictionary* entry = nullptr;
    };

    /// The slot that holds the identifier, or the free one where it would go.
    std::size_t IndexOf(const IID& iid) const
    {
        std::size_t index = (iid.high >> 32) & _Mask;
        while (_Slots[index].entry && _Slots[index].iid != iid)
            index = (index + 1) & _Mask;
        return index;
    }

    std::vector<Slot> _Slots;
    std::size_t _Mask;
};

class Dictionary
{
public:
    void Add(const ZUKFillDictionary& entry);
    void Remove(const ZUKFillDictionary& entry);
    const std::vector<const ZUKFillDictionary*>& GetEntries() const { return _Entries; }

    static const ZUKFillDictionary* Find(const ZUKMetaClass& type, const IID& iid)
    {
        return (type._Interfaces ? *type._Interfaces : BuildTable(type)).Find(iid);
    }

    /// Turns a pointer to the interface `from` into one to its base `to`; null when it has no such base.
    static void* Upcast(void* object, const ZUKMetaClass& from, const IID& to);

private:
    static const InterfaceTable& BuildTable(const ZUKMetaClass& type);
    void ForgetTables();

    std::vector<const ZUKFillDictionary*> _Entries;
    std::list<std::pair<const ZUKMetaClass*, InterfaceTable>> _Tables;
};

} // namespace plexor
