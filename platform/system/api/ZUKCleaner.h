#pragma once

#include <ZUKBaseUnknown.h>

/// Keeps objects alive until the event being handled (the transaction) is over.
class ZUK_EXPORT ZUKCleaner
{
public:
    static void DeleteOnTransactionEnd(ZUKBaseUnknown_var object);

    /// For the dialog engine: lets go of everything, oldest first, including what is queued meanwhile.
    static void EndTransaction();
};
