#pragma once

#include <ZUKModelNotifications.h>

/// One half of a deep update: the object's representation is to be emptied, or to be filled again. Such pairs may nest.
class ZUK_EXPORT ZUKSktModifyEmpty : public ZUKModify
{
    ZUK_CLASS(ZUKSktModifyEmpty, ZUKModify);

public:
    enum class Mode
    {
        Empty = 0,
        Fill = 1
    };

    ZUKSktModifyEmpty(ZUKBaseUnknown* object, Mode mode) : ZUKModify(object), _Mode(mode) {}

    Mode GetMode() const { return _Mode; }

    ZUKHandle<ZUKModelNotification> Clone() const override { return ZUKNew<ZUKSktModifyEmpty>(*this); }

private:
    Mode _Mode;
};
