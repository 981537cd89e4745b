// Plays any bytes as a script.
#include "Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    plexor::Session session;
    std::istringstream script(std::string(data, data + size));
    for (std::string line; std::getline(script, line);)
        session.Play(line);
    return 0;
}
