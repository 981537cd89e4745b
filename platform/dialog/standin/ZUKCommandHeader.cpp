/*
 * Keeps a shared list of the living command headers: each one enters it when constructed and
 * leaves it when destroyed, and a lookup by name walks that list.
 */
#include <ZUKCommandHeader.h>

#include "system/standin/Immortal.h"

using namespace plexor;

namespace
{

struct Headers : std::vector<ZUKCommandHeader*>
{
};

} // namespace

ZUKCommandHeader::ZUKCommandHeader(ZUKString name, Starter starter)
    : _Name(std::move(name)), _Starter(std::move(starter))
{
    Immortal<Headers>().push_back(this);
}

ZUKCommandHeader::~ZUKCommandHeader()
{
    std::erase(Immortal<Headers>(), this);
}

ZUKCommandHeader* ZUKCommandHeader::Find(std::string_view name)
{
    for (ZUKCommandHeader* header : Immortal<Headers>())
    {
        // Of two headers with one name, the earlier constructed is found.
        if (header->_Name == name)
            return header;
    }
    return nullptr;
}
