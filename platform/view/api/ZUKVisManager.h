#pragma once

#include <ZUKBasics.h>

/// Decides when the viewers take in the model events sent so far.
class ZUK_EXPORT ZUKVisManager
{
public:
    static ZUKVisManager* GetVisManager();

    /// Once this returns, the displays have seen every event.
    void Commit();
};
