/// The component model: reference-counted objects that answer interfaces by query, and that extensions give
/// further interfaces from outside.
///
/// A class inherits the interfaces that it implements and registers each with one line. Everything derives
/// *virtually* from `ZUKBaseUnknown`, so any class or interface pointer converts to it.
///
///     class ZUK_EXPORT ZUKIShape : public virtual ZUKBaseUnknown
///     {
///         ZUK_INTERFACE(ZUKIShape, ZUKBaseUnknown);
///
///     public:
///         virtual HRESULT GetArea(double* area) = 0;
///     };
///
///     class ZUKCircleExtIShape : public ZUKIShape
///     {
///         ZUK_CODE_EXTENSION(ZUKCircleExtIShape, ZUKBaseUnknown, "2DCircle", "2DEllipse");
///
///     public:
///         HRESULT GetArea(double* area) override;
///     };
///
///     ZUK_IMPLEMENTS(ZUKCircleExtIShape, ZUKIShape); // in the source file
///
///     if (const auto shape = ZUKQuery<ZUKIShape>(element))
///         shape->GetArea(&area);
#pragma once

#include <ZUKHandle.h>
#include <ZUKMetaClass.h>

#include <cstddef>
#include <type_traits>

class ZUKCallbackManager;

namespace plexor
{
struct ComponentTies;
}

/// An object, its extensions and all their interfaces form one *component*, with one count and one identity. So an
/// extension that kept a handle on its own component would keep it alive for ever; it keeps a plain pointer.
class ZUK_EXPORT ZUKBaseUnknown
{
public:
    static inline constinit ZUKMetaClass meta_object{"ZUKBaseUnknown", ENUMTypeOfClass::Implementation, nullptr};
    static const ZUKMetaClass& MetaObject() { return meta_object; }
    static const CLSID& ClassId() { return meta_object.GetClassId(); }
    static const char* ClassName() { return meta_object.IsA(); }

    /// The count starts at 1. A copy is a new component, and assignment leaves the component as it is.
    ZUKBaseUnknown();
    ZUKBaseUnknown(const ZUKBaseUnknown&) : ZUKBaseUnknown() {}
    ZUKBaseUnknown& operator=(const ZUKBaseUnknown&) { return *this; } // NOLINT(*-self-assignment)
    virtual ~ZUKBaseUnknown();

    void AddRef() const { ++_Component->_Count; }
    void Release() const
    {
        if (--_Component->_Count == 0)
            _Component->Dispose();
    }

    /// Gives the caller's reference to `ZUKCleaner`, which releases it when the transaction ends. Asking again does
    /// nothing. From a handle: `handle.Detach()->RequestDelayedDestruction()`.
    virtual void RequestDelayedDestruction();

    /// `S_OK` and the component, with a reference, when it answers the interface (`ClassId()` stands for any);
    /// else `E_NOINTERFACE` and null. Use `ZUKQuery` unless the identifier is known only at run time.
    HRESULT QueryInterface(const IID& iid, ZUKBaseUnknown** out) const;

    /// The object that this extension extends; for any other object, itself. Valid in an extension's constructor.
    ZUKBaseUnknown* GetImpl() const { return _Component; }
    bool IsEqual(const ZUKBaseUnknown* other) const { return other && other->_Component == _Component; }

    virtual const ZUKMetaClass& GetMetaObject() const { return meta_object; }
    const char* IsA() const { return GetMetaObject().IsA(); }
    /// Looks at the class and at the late type, by name. `ZUKSysDynamicCast` is much cheaper.
    bool IsAKindOf(std::string_view name) const;
    /// Null unless the component was given one.
    const ZUKMetaClass* GetLateType() const { return _Component->_Type; }

    /// The subscriptions to what this component publishes; made on first use.
    ZUKCallbackManager* GetCallbackManager();

    /// For the templates below: the part of the component that answers `iid`, as a pointer to the interface `as`
    /// (the one asked for, or one that it derives from). No reference is added.
    void* FindInterface(const IID& iid, const IID& as) const;
    /// For the templates below: this object as a pointer to that class, or null.
    virtual void* CastTo(const ZUKMetaClass& kind) { return &kind == &meta_object ? this : nullptr; }
    /// For the templates below: the component's extension of that class, made on first use.
    ZUKBaseUnknown* GetExtension(const ZUKMetaClass& kind, ZUKBaseUnknown* (*create)());

protected:
    /// Lets the extensions of that type and of its supertypes apply, where the class has no answer of its own.
    void SetLateType(const ZUKMetaClass& type) { _Component->_Type = &type; }

private:
    friend struct plexor::ComponentTies;

    void Dispose();
    void DestroyExtensions();

    ZUKBaseUnknown* _Component = this;
    ZUKBaseUnknown* _NextExtension = nullptr; ///< a chain from the component, newest first
    const ZUKMetaClass* _Type = nullptr;      ///< of a component its late type, of an extension its class
    plexor::ComponentTies* _Ties = nullptr;   ///< owned: what few components need
    int _Count = 1;
    bool _Dying = false;
    bool _DestructionRequested = false;
};

using IUnknown = ZUKBaseUnknown;
using ZUKBaseUnknown_var = ZUKHandle<ZUKBaseUnknown>;

/// Whether both are set and belong to the same component.
inline bool ZUKComCmp(const IUnknown* a, const IUnknown* b)
{
    return a && a->IsEqual(b);
}

/// The object as a `T`, or else the object that it extends as a `T`, or null. `T` is a class that declares a
/// metaobject. The object may be null; no reference is added.
template <class T>
T* ZUKSysDynamicCast(IUnknown* object)
{
    static_assert(std::is_same_v<typename T::ThisClass, std::remove_const_t<T>>, "T declares no class metaobject");
    if (!object)
        return nullptr;
    void* found = object->CastTo(T::meta_object);
    if (!found && object->GetImpl() != object)
        found = object->GetImpl()->CastTo(T::meta_object);
    return static_cast<T*>(found);
}

template <class T>
const T* ZUKSysDynamicCast(const IUnknown* object)
{
    return ZUKSysDynamicCast<T>(const_cast<IUnknown*>(object));
}

/// The interface named by `iid` at run time, as the interface `Base` that it derives from; empty when the object is
/// null or does not answer.
template <class Base>
ZUKHandle<Base> ZUKQuery(const IUnknown* object, const IID& iid)
{
    static_assert(std::is_same_v<typename Base::ThisInterface, Base>, "not an interface: use ZUKSysDynamicCast");
    return object ? static_cast<Base*>(object->FindInterface(iid, Base::ClassId())) : nullptr;
}

/// The interface `I` of the object; empty (which stands for `E_NOINTERFACE`) when it is null or does not answer.
template <class I>
ZUKHandle<I> ZUKQuery(const IUnknown* object)
{
    if constexpr (std::is_same_v<I, IUnknown>)
        return object ? object->GetImpl() : nullptr;
    else
        return ZUKQuery<I>(object, I::ClassId());
}

/// The usual body of an `(iid, out)` operation: `E_FAIL` and null when there is no object to query.
inline HRESULT ZUKQueryInterface(const IUnknown* object, const IID& iid, IUnknown** out)
{
    if (object)
        return object->QueryInterface(iid, out);
    ZUKHandOver(out, nullptr);
    return E_FAIL;
}

/// What `ZUKAsk` got: the interface, if any, and the operation's result code.
template <class I>
struct ZUKAnswer : ZUKHandle<I>
{
    HRESULT result = E_FAIL;
};

/// Calls an operation whose last two parameters are `(const IID&, IUnknown**)`, for the interface `I`:
///
///     const auto factory = ZUKAsk<ZUKI2DWFFactory>(ZUKSktEditorToolbox::GetActiveSketchForm);
///     if (!factory)
///         return factory.result;
///     const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistantModel::GetCurrentElem, model);
///
/// A member operation takes its object (pointer, handle or reference) as the first argument.
template <class I, class Operation, class... Arguments>
ZUKAnswer<I> ZUKAsk(Operation operation, Arguments&&... arguments)
{
    ZUKBaseUnknown_var object;
    HRESULT result = E_FAIL;
    if constexpr (std::is_member_function_pointer_v<Operation>)
    {
        const auto call = [&](auto&& self, auto&&... rest)
        {
            if constexpr (requires { *self; })
                return ((*self).*operation)(rest..., I::ClassId(), object.Out());
            else
                return (self.*operation)(rest..., I::ClassId(), object.Out());
        };
        result = call(arguments...);
    }
    else
        result = operation(arguments..., I::ClassId(), object.Out());
    return {ZUKQuery<I>(object), result};
}

namespace plexor
{

template <class Class>
ZUKBaseUnknown* CreateExtension()
{
    if constexpr (std::is_default_constructible_v<Class>)
        return new Class;
    else
        return nullptr;
}

/// What a creator does: hands out the `Interface` base of the component or of its `Class` extension.
template <class Class, class Interface>
Interface* FindImplementation(ZUKBaseUnknown& component)
{
    ZUKBaseUnknown* object = &component;
    if constexpr (Class::IsExtension)
    {
        static_assert(std::is_default_constructible_v<Class>, "an extension is made by its default constructor");
        object = component.GetExtension(Class::meta_object, Class::CreateItself);
    }
    return object ? static_cast<Class*>(object->CastTo(Class::meta_object)) : nullptr;
}

} // namespace plexor

#define ZUK_METAOBJECT_(...)                                                                                           \
    static inline constinit ZUKMetaClass meta_object{__VA_ARGS__};                                                     \
    static const ZUKMetaClass& MetaObject()                                                                            \
    {                                                                                                                  \
        return meta_object;                                                                                            \
    }                                                                                                                  \
    static const CLSID& ClassId()                                                                                      \
    {                                                                                                                  \
        return meta_object.GetClassId();                                                                               \
    }                                                                                                                  \
    static const char* ClassName()                                                                                     \
    {                                                                                                                  \
        return meta_object.IsA();                                                                                      \
    }

#define ZUK_CLASS_BODY_(Class, Base, MetaBase, Kind, extendedTypes, created)                                           \
public:                                                                                                                \
    using ThisClass = Class;                                                                                           \
    using ThisInterface = void;                                                                                        \
    [[maybe_unused]] static constexpr bool IsExtension = ENUMTypeOfClass::Kind != ENUMTypeOfClass::Implementation;     \
    ZUK_METAOBJECT_(#Class, ENUMTypeOfClass::Kind, &MetaBase::meta_object, extendedTypes)                              \
    static ZUKBaseUnknown* CreateItself()                                                                              \
    {                                                                                                                  \
        return created;                                                                                                \
    }                                                                                                                  \
    const ZUKMetaClass& GetMetaObject() const override                                                                 \
    {                                                                                                                  \
        return meta_object;                                                                                            \
    }                                                                                                                  \
    void* CastTo(const ZUKMetaClass& kind) override                                                                    \
    {                                                                                                                  \
        return &kind == &meta_object ? this : Base::CastTo(kind);                                                      \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static_assert(true)

/// Opens a class that its users construct. `Base` is its nearest base class that has a metaobject.
#define ZUK_CLASS(Class, Base) ZUK_CLASS_BODY_(Class, Base, Base, Implementation, {}, nullptr)

/// The same for a class whose metaobject derives from that of `MetaBase`, a class further up than `Base`.
#define ZUK_CLASS_WITH_META_BASE(Class, Base, MetaBase)                                                                \
    static_assert(std::is_base_of_v<MetaBase, Base>, "the metaobject's base must be a base of the class");             \
    ZUK_CLASS_BODY_(Class, Base, MetaBase, Implementation, {}, nullptr)

/// Opens an extension with state, of the classes or late types named after `Base`. One is made for a component at
/// the first query of any of its interfaces, and lives as long as the component. `Base` serves the casts only: the
/// metaobject of an extension derives from that of `ZUKBaseUnknown`.
#define ZUK_DATA_EXTENSION(Class, Base, ...)                                                                           \
    static constexpr const char* ExtendedTypes[] = {__VA_ARGS__};                                                      \
    ZUK_CLASS_BODY_(Class, Base, ZUKBaseUnknown, DataExtension, ExtendedTypes, plexor::CreateExtension<Class>())

/// Opens an extension that adds behaviour only.
#define ZUK_CODE_EXTENSION(Class, Base, ...)                                                                           \
    static constexpr const char* ExtendedTypes[] = {__VA_ARGS__};                                                      \
    ZUK_CLASS_BODY_(Class, Base, ZUKBaseUnknown, CodeExtension, ExtendedTypes, plexor::CreateExtension<Class>())

#define ZUK_INTERFACE_BODY_(Interface, Base, MetaBase, id)                                                             \
    static void* ToBase(void* self)                                                                                    \
    {                                                                                                                  \
        return static_cast<Base*>(static_cast<Interface*>(self));                                                      \
    }                                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    using ThisInterface = Interface;                                                                                   \
    ZUK_METAOBJECT_(#Interface, id, &MetaBase::meta_object, ToBase, &Base::meta_object)                                \
private:                                                                                                               \
    static_assert(true)

/// Opens an interface whose identifier is fixed: `GUID::FromText("{...}")`.
#define ZUK_INTERFACE_WITH_ID(Interface, Base, id) ZUK_INTERFACE_BODY_(Interface, Base, Base, id)

/// The same for an interface whose metaobject derives from that of `MetaBase`, further up than `Base`. It is still
/// answered as a `Base`.
#define ZUK_INTERFACE_WITH_META_BASE(Interface, Base, MetaBase, id)                                                    \
    static_assert(std::is_base_of_v<MetaBase, Base>, "the metaobject's base must be a base of the interface");         \
    ZUK_INTERFACE_BODY_(Interface, Base, MetaBase, id)

/// Opens an interface. `Base` is `ZUKBaseUnknown` or the interface that it derives from; its identifier is
/// `Interface::ClassId()`.
#define ZUK_INTERFACE(Interface, Base) ZUK_INTERFACE_WITH_ID(Interface, Base, GUID::FromName(#Interface))

#define ZUK_REGISTER_(creator, Class, Interface, precondition)                                                         \
    extern "C" ZUK_EXPORT void* creator(ZUKBaseUnknown& component)                                                     \
    {                                                                                                                  \
        return plexor::FindImplementation<Class, Interface>(component);                                                \
    }                                                                                                                  \
    static const ZUKFillDictionary creator##Entry(Class::meta_object, Interface::meta_object, creator, precondition)

/// Makes the objects of a class and of its subclasses, or those that an extension extends, answer an interface, and
/// defines the exported creator `CreateTIE<Interface><Class>`. An interface's base is not answered unless it is
/// registered too. Write it outside any unnamed namespace.
#define ZUK_IMPLEMENTS(Class, Interface) ZUK_REGISTER_(CreateTIE##Interface##Class, Class, Interface, nullptr)

/// The same, but only for the components for which `int precondition(IUnknown*)` holds at the time of the query.
#define ZUK_IMPLEMENTS_IF(Class, Interface, precondition)                                                              \
    ZUK_REGISTER_(CreateTIE##Interface##Class, Class, Interface, precondition)

/// `ZUK_IMPLEMENTS` with the creator named `CreateBOA<Interface><Class>`, for a class that is its own interface.
#define ZUK_IMPLEMENTS_DIRECTLY(Class, Interface) ZUK_REGISTER_(CreateBOA##Interface##Class, Class, Interface, nullptr)
