#pragma once

#include <ZUKModelNotifications.h>

/// Tells an object's listeners to show it with temporary graphic properties or, when inactive, with its own again.
class ZUK_EXPORT ZUKModifyVolatileGAttr : public ZUKModify
{
    ZUK_CLASS(ZUKModifyVolatileGAttr, ZUKModify);

public:
    enum class Mode
    {
        Inactive = 0,
        Active = 1
    };

    ZUKModifyVolatileGAttr(ZUKBaseUnknown* object, Mode mode);

    /// An active notification starts from the object's current properties.
    void Activate();
    void Reset() { _Mode = Mode::Inactive; }
    /// Non-zero for yes.
    int IsActive() const { return _Mode != Mode::Inactive; }

    /// The properties carried, which the sender may change before sending.
    ZUKVisPropertiesValues& GetGAttr() { return _GAttr; }
    const ZUKVisPropertiesValues& GetGAttr() const { return _GAttr; }

    ZUKHandle<ZUKModelNotification> Clone() const override;

protected:
    void InitGAttr();

private:
    ZUKVisPropertiesValues _GAttr;
    Mode _Mode;
};
