#pragma once

#include <ZUKModelNotifications.h>

namespace plexor
{

/// What the two notifications of an addition share: the modified object is the parent, and they hold the new child.
class ZUK_EXPORT AddNewNotification : public ZUKModify
{
public:
    /// `objectToAdd` may be null. The parent is not held.
    AddNewNotification(ZUKBaseUnknown* objectToAdd, ZUKBaseUnknown* parent)
        : ZUKModify(parent), _ObjectToAdd(objectToAdd)
    {
    }

    ZUKBaseUnknown_var GetObjectToAdd() const { return _ObjectToAdd; }

private:
    ZUKBaseUnknown_var _ObjectToAdd;
};

} // namespace plexor
