#include "CommandLine.h"

#include <cstdio>

int plexor::RunProgram(int, const char* const[])
{
    std::puts("plexor " PLEXOR_VERSION);
    return 0;
}
