/// The smart handle that owns references to components.
#pragma once

#include <ZUKBasics.h>

#include <type_traits>
#include <utility>

/// Holds one reference, or none. It converts to a plain pointer, so it is tested, compared and passed like one.
/// `T` may be incomplete wherever the handle is neither filled nor destroyed.
template <class T>
class ZUKHandle
{
public:
    ZUKHandle() = default;

    /// Shares the object: adds a reference. For a new object use `ZUKNew`.
    ZUKHandle(T* object) : _Object(object)
    {
        if (_Object)
            _Object->AddRef();
    }

    ZUKHandle(const ZUKHandle& other) : ZUKHandle(other._Object) {}
    ZUKHandle(ZUKHandle&& other) noexcept : _Object(other.Detach()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ZUKHandle(ZUKHandle<U> other) : _Object(other.Detach())
    {
    }

    ~ZUKHandle() { Reset(); }

    ZUKHandle& operator=(ZUKHandle other) noexcept
    {
        std::swap(_Object, other._Object);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static ZUKHandle Adopt(T* object)
    {
        ZUKHandle handle;
        handle._Object = object;
        return handle;
    }

    T* Get() const { return _Object; }
    operator T*() const { return _Object; }
    T* operator->() const { return _Object; }
    T& operator*() const { return *_Object; }

    void Reset()
    {
        if (T* object = Detach())
            object->Release();
    }

    /// Gives the reference to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(_Object, nullptr); }

    /// Empties the handle and lets an out-parameter fill it: `GetParams(params.Out())`, or `GetBestCst(*best.Out())`
    /// where the parameter is a reference.
    T** Out()
    {
        Reset();
        return &_Object;
    }

private:
    T* _Object = nullptr;
};

template <class T, class... Arguments>
ZUKHandle<T> ZUKNew(Arguments&&... arguments)
{
    return ZUKHandle<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Hands an object to the caller through an out-parameter, with a reference of its own. Either may be null.
template <class T>
void ZUKHandOver(T** out, std::type_identity_t<T>* object)
{
    if (out)
        *out = ZUKHandle<T>(object).Detach();
}
