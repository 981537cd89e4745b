/// What the element stacks of which there is one instance have in common.
#pragma once

#include <ZUKSktElementStack.h>

namespace plexor
{

/// The one instance of a stack class, made at the first call and kept in `Stack::_UniqueStack` until the library is
/// unloaded. The class keeps its constructor and destructor protected, so that only this makes one.
template <class Stack>
Stack& UniqueInstance()
{
    struct Instance final : Stack
    {
        Instance() { Stack::_UniqueStack = this; }

        // Emptied while it is still whole: until then its elements know it as their observer.
        ~Instance() override
        {
            this->ZUKSktElementStack::Empty();
            Stack::_UniqueStack = nullptr;
        }
    };

    static Instance instance;
    return instance;
}

} // namespace plexor
