#include "CommandLine.h"

int main(int argc, char* argv[])
{
    return plexor::RunProgram(argc, argv);
}
