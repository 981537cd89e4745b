/// References that do not keep a component alive.
#pragma once

#include <ZUKBaseUnknown.h>

#include <memory>

namespace plexor
{
/// Expires when the component starts to die.
ZUK_EXPORT std::weak_ptr<const void> WatchLife(const ZUKBaseUnknown& object);
} // namespace plexor

template <class T>
class ZUKWeakHandle
{
public:
    ZUKWeakHandle() = default;
    ZUKWeakHandle(T* object) : _Object(object)
    {
        if (object)
            _Life = plexor::WatchLife(*object);
    }

    /// Empty once the component has died.
    ZUKHandle<T> GetComponent() const { return _Life.expired() ? nullptr : _Object; }

private:
    T* _Object = nullptr;
    std::weak_ptr<const void> _Life;
};

using ZUKBaseUnknown_WR = ZUKWeakHandle<ZUKBaseUnknown>;
