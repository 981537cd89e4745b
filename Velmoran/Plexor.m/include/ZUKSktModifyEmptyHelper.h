#pragma once

#include <ZUKBasics.h>

class ZUKBaseUnknown;
class ZUKNotification;
class ZUKRep;

/// A member for the display extension of an element: it handles the "empty" and "fill" notifications of deep updates,
/// so that the representation is emptied once and rebuilt once however deeply they nest.
class ZUK_EXPORT ZUKSktModifyEmptyHelper
{
public:
    using Callback = void (*)(ZUKBaseUnknown* object);

    ZUKSktModifyEmptyHelper() = default;
    ZUKSktModifyEmptyHelper(const ZUKSktModifyEmptyHelper&) = default;
    ZUKSktModifyEmptyHelper& operator=(const ZUKSktModifyEmptyHelper&) = default;
    ~ZUKSktModifyEmptyHelper();

    /// The callback runs just before the representation is emptied. No reference is held on the object. 1 on success;
    /// only the first call can succeed.
    int Init(ZUKBaseUnknown* object, Callback callback);

    /// 1 when the notification was an "empty" or a "fill": `keepRep` is then 0 if the caller must rebuild the
    /// representation now, else 1. 0 for any other notification, which is the caller's to handle.
    int ModifyRep(const ZUKNotification& notification, int& keepRep, ZUKRep& rep);

private:
    void Empty(ZUKRep& rep);
    /// Whether further fills are awaited.
    bool Fill();

    int _empty_transaction = 0; ///< counts the empties up; negative while the fills count back to 0
    ZUKBaseUnknown* _object = nullptr;
    Callback _callback = nullptr;
};
