/// Metaobjects, which describe classes, interfaces and late types at run time, and the dictionary that says which
/// of them answer which interfaces. Classes get theirs from the macros of ZUKBaseUnknown.h.
#pragma once

#include <ZUKBasics.h>

#include <span>

class ZUKBaseUnknown;
class ZUKFillDictionary;

namespace plexor
{
class Dictionary;
class InterfaceTable;
} // namespace plexor

enum class ENUMTypeOfClass
{
    LateType = 0,
    Implementation = 1,
    DataExtension = 2,
    CodeExtension = 3,
    Interface = 8
};

/// Metaobjects are initialised at compile time, so they may be used from any static initialiser.
class ZUK_EXPORT ZUKMetaClass
{
public:
    /// Turns a pointer to an interface into a pointer to the interface that it derives from.
    using Upcast = void* (*)(void*);

    /// A class. `extendedTypes` names the classes or late types that an extension extends.
    constexpr ZUKMetaClass(const char* name, ENUMTypeOfClass kind, const ZUKMetaClass* base,
                           std::span<const char* const> extendedTypes = {})
        : _Name(name), _Id(GUID::FromName(name)), _Kind(kind), _Base(base), _ExtendedTypes(extendedTypes)
    {
    }

    /// An interface. `base` is the one that the metaobject names; `toBase` leads to `castBase`, the interface that it
    /// derives from in C++, which is usually the same.
    constexpr ZUKMetaClass(const char* name, const IID& id, const ZUKMetaClass* base, Upcast toBase,
                           const ZUKMetaClass* castBase)
        : _Name(name), _Id(id), _Kind(ENUMTypeOfClass::Interface), _Base(base), _CastBase(castBase), _ToBase(toBase)
    {
    }

    /// A late type, for `ZUKBaseUnknown::SetLateType`: `constinit ZUKMetaClass lineType("2DLine", &elementType);`
    constexpr explicit ZUKMetaClass(const char* name, const ZUKMetaClass* supertype = nullptr)
        : ZUKMetaClass(name, ENUMTypeOfClass::LateType, supertype)
    {
    }

    ZUKMetaClass(const ZUKMetaClass&) = delete;
    ZUKMetaClass& operator=(const ZUKMetaClass&) = delete;

    const char* IsA() const { return _Name; }
    const CLSID& GetClassId() const { return _Id; }
    ENUMTypeOfClass GetTypeOfClass() const { return _Kind; }
    const ZUKMetaClass* GetBaseClass() const { return _Base; }
    static const char* GetFWname() { return "Velmoran"; }

    /// Empty for a class that extends nothing.
    std::span<const char* const> GetExtendedTypes() const { return _ExtendedTypes; }

    bool IsAKindOf(std::string_view name) const;
    bool IsAKindOf(const ZUKMetaClass& kind) const;

    /// Whether the dictionary binds the interface to this type or to one of its bases. Makes no extension.
    bool SupportInterface(const IID& iid) const;

private:
    friend class plexor::Dictionary;

    const char* _Name;
    CLSID _Id;
    ENUMTypeOfClass _Kind;
    const ZUKMetaClass* _Base;
    const ZUKMetaClass* _CastBase = nullptr; ///< of an interface, what `_ToBase` leads to
    std::span<const char* const> _ExtendedTypes;
    Upcast _ToBase = nullptr;
    mutable const plexor::InterfaceTable* _Interfaces = nullptr; ///< built by the dictionary at the first query
};

/// One entry of the dictionary, registered for as long as this object lives. `ZUK_IMPLEMENTS` makes them.
class ZUK_EXPORT ZUKFillDictionary
{
public:
    /// Gives the interface of a component, without adding a reference; makes the extension on first use.
    using Creator = void* (*)(ZUKBaseUnknown& component);
    /// Says whether a particular component answers the interface.
    using Precondition = int (*)(ZUKBaseUnknown* component);

    ZUKFillDictionary(const ZUKMetaClass& implementation, const ZUKMetaClass& interface, Creator creator,
                      Precondition precondition = nullptr);
    ~ZUKFillDictionary();
    ZUKFillDictionary(const ZUKFillDictionary&) = delete;
    ZUKFillDictionary& operator=(const ZUKFillDictionary&) = delete;

    const ZUKMetaClass& implementation;
    const ZUKMetaClass& interface;
    const Creator creator;
    const Precondition precondition;
};
