#pragma once

#include <ZUKList.h>

class ZUKISktParameter;

/// A list of value parameters that holds no references.
class ZUK_EXPORT ZUKListPtrZUKISktParameter : public ZUKRawCollPV<ZUKISktParameter>
{
public:
    using ZUKList::ZUKList;
};
