#include <ZUKCleaner.h>

#include "system/standin/Immortal.h"

#include <deque>

using namespace plexor;

namespace
{

struct Queue : std::deque<ZUKBaseUnknown_var>
{
};

} // namespace

void ZUKCleaner::DeleteOnTransactionEnd(ZUKBaseUnknown_var object)
{
    Immortal<Queue>().push_back(std::move(object));
}

void ZUKCleaner::EndTransaction()
{
    auto& queue = Immortal<Queue>();
    while (!queue.empty())
    {
        // Off the queue before it dies: its destructor may queue more.
        const ZUKBaseUnknown_var object = std::move(queue.front());
        queue.pop_front();
    }
}
