/// What an object tells its listeners through ZUKIModelEvents.
#pragma once

#include <ZUKNotification.h>
#include <ZUKVisPropertiesValues.h>

class ZUK_EXPORT ZUKModelNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKModelNotification, ZUKNotification);

public:
    /// A copy, for a listener that answers later.
    virtual ZUKHandle<ZUKModelNotification> Clone() const = 0;
};

/// A notification about one object, on which it holds no reference.
class ZUK_EXPORT ZUKModelEntityNotification : public ZUKModelNotification
{
    ZUK_CLASS(ZUKModelEntityNotification, ZUKModelNotification);

public:
    explicit ZUKModelEntityNotification(ZUKBaseUnknown* object) : _Object(object ? object->GetImpl() : nullptr) {}

    ZUKBaseUnknown* GetObjectW() const { return _Object; }

private:
    ZUKBaseUnknown* _Object;
};

/// The object has changed.
class ZUK_EXPORT ZUKModify : public ZUKModelEntityNotification
{
    ZUK_CLASS(ZUKModify, ZUKModelEntityNotification);

public:
    using ZUKModelEntityNotification::ZUKModelEntityNotification;

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKModify>(*this); }
};

/// Several changes of the object follow, up to a ZUKEndTransactionOn.
class ZUK_EXPORT ZUKBeginTransactionOn : public ZUKModelEntityNotification
{
    ZUK_CLASS(ZUKBeginTransactionOn, ZUKModelEntityNotification);

public:
    using ZUKModelEntityNotification::ZUKModelEntityNotification;

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKBeginTransactionOn>(*this); }
};

class ZUK_EXPORT ZUKEndTransactionOn : public ZUKModelEntityNotification
{
    ZUK_CLASS(ZUKEndTransactionOn, ZUKModelEntityNotification);

public:
    using ZUKModelEntityNotification::ZUKModelEntityNotification;

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKEndTransactionOn>(*this); }
};

/// The object's visual properties of that type now have these values.
class ZUK_EXPORT ZUKModifyVisProperties : public ZUKModify
{
    ZUK_CLASS(ZUKModifyVisProperties, ZUKModify);

public:
    ZUKModifyVisProperties(ZUKBaseUnknown* object, ZUKVisPropertyType type, const ZUKVisPropertiesValues& values)
        : ZUKModify(object), _Type(type), _Values(values)
    {
    }

    ZUKVisPropertyType GetPropertyType() const { return _Type; }
    const ZUKVisPropertiesValues& GetValues() const { return _Values; }

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKModifyVisProperties>(*this); }

private:
    ZUKVisPropertyType _Type;
    ZUKVisPropertiesValues _Values;
};

enum class ZUKVisDrawMode
{
    Normal = 0,
    Xor = 1
};

/// The object is to be drawn in XOR mode, or normally again.
class ZUK_EXPORT ZUKModifyDrawMode : public ZUKModify
{
    ZUK_CLASS(ZUKModifyDrawMode, ZUKModify);

public:
    ZUKModifyDrawMode(ZUKBaseUnknown* object, ZUKVisDrawMode mode) : ZUKModify(object), _Mode(mode) {}

    ZUKVisDrawMode GetDrawMode() const { return _Mode; }

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKModifyDrawMode>(*this); }

private:
    ZUKVisDrawMode _Mode;
};

enum class ZUKShowAttribut
{
    Show = 0,
    NoShow = 1
};

/// The object is to be shown or hidden.
class ZUK_EXPORT ZUKModifyShowAttribut : public ZUKModify
{
    ZUK_CLASS(ZUKModifyShowAttribut, ZUKModify);

public:
    ZUKModifyShowAttribut(ZUKBaseUnknown* object, ZUKShowAttribut show) : ZUKModify(object), _Show(show) {}

    ZUKShowAttribut GetShowAttribut() const { return _Show; }

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKModifyShowAttribut>(*this); }

private:
    ZUKShowAttribut _Show;
};
