#include "Allocations.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{
std::size_t allocations = 0;
}

std::size_t plexor::CountAllocations()
{
    return allocations;
}

std::size_t plexor::CountLiveBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
