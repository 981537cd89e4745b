#pragma once

#include <ZUKList.h>

class ZUKSktConstraint;

/// A list of candidates that holds no references.
class ZUK_EXPORT ZUKListPtrZUKSktConstraint : public ZUKRawCollPV<ZUKSktConstraint>
{
public:
    using ZUKList::ZUKList;
};
