#pragma once

#include <ZUKISktDeepVisuUpdate.h>

/// Base of the extensions that update an element's display in depth through its model events.
class ZUK_EXPORT ZUKSktDeepVisuUpdateAdapter : public ZUKISktDeepVisuUpdate
{
    ZUK_CLASS(ZUKSktDeepVisuUpdateAdapter, ZUKISktDeepVisuUpdate);

public:
    /// Sends an "empty" and a "fill" inside one transaction.
    void DeepVisuUpdate() override;
};
