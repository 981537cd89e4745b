/*
 * Passes the arguments after the program name to RunProgram and returns its result.
 */
#include "CommandLine.h"

#include <iostream>

int main(int argc, char* argv[])
{
    return plexor::RunProgram({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
