/// The platform's lists. Positions count from 1, and 0 means "not there"; prefer a range-based `for`.
#pragma once

#include <ZUKBaseUnknown.h>

#include <initializer_list>
#include <vector>

template <class T>
class ZUKList
{
public:
    ZUKList() = default;
    /// An empty list with room for `capacity` entries.
    explicit ZUKList(int capacity) { _Items.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0); }
    ZUKList(std::initializer_list<T> items) : _Items(items) {}

    int Size() const { return static_cast<int>(_Items.size()); }
    bool IsEmpty() const { return _Items.empty(); }

    /// The position must lie in 1..Size().
    T& operator[](int position) { return _Items[static_cast<std::size_t>(position - 1)]; }
    const T& operator[](int position) const { return _Items[static_cast<std::size_t>(position - 1)]; }

    auto begin() { return _Items.begin(); }
    auto end() { return _Items.end(); }
    auto begin() const { return _Items.begin(); }
    auto end() const { return _Items.end(); }

    /// Pointers and handles are compared by address.
    int Locate(const T& item, int from = 1) const
    {
        for (int position = from > 1 ? from : 1; position <= Size(); ++position)
        {
            if ((*this)[position] == item)
                return position;
        }
        return 0;
    }

    void Append(T item) { _Items.push_back(std::move(item)); }

    /// The item takes that position. Does nothing unless it lies in 1..Size() + 1.
    void InsertAt(int position, T item)
    {
        if (position >= 1 && position <= Size() + 1)
            _Items.insert(_Items.begin() + (position - 1), std::move(item));
    }

    /// Removes up to `count` entries. Does nothing for a position out of range.
    void RemovePosition(int position, unsigned count = 1)
    {
        for (; count > 0 && position >= 1 && position <= Size(); --count)
            _Items.erase(_Items.begin() + (position - 1));
    }

    /// Removes the first such entry and answers where it was.
    int RemoveValue(const T& item)
    {
        const int position = Locate(item);
        RemovePosition(position);
        return position;
    }

    void RemoveAll() { _Items.clear(); }

    friend bool operator==(const ZUKList& a, const ZUKList& b) { return a._Items == b._Items; }

private:
    std::vector<T> _Items;
};

using ZUKRawCollint = ZUKList<int>;
using ZUKRawColldouble = ZUKList<double>;
using ZUKListValZUKBaseUnknown_var = ZUKList<ZUKBaseUnknown_var>;

/// Lists of plain pointers hold no references.
template <class T>
using ZUKRawCollPV = ZUKList<T*>;
using ZUKListPtrZUKBaseUnknown = ZUKRawCollPV<ZUKBaseUnknown>;

/// Appends the object's component to a list of created objects. Either may be null.
inline void ZUKAppendComponent(ZUKListValZUKBaseUnknown_var* list, const IUnknown* object)
{
    if (list && object)
        list->Append(object->GetImpl());
}
