/*
 * Keeps the undo steps of one command at a time and runs them backwards on request.
 */
#include "sketch/standin/Journal.h"

namespace plexor
{

void Journal::Begin()
{
    Commit();
    ++_CommandCount;
    _Open = true;
}

void Journal::Commit()
{
    _Open = false;
    _Steps.clear();
}

void Journal::Undo()
{
    // Closed first, so that changes made by the steps are not recorded in turn.
    _Open = false;
    for (; !_Steps.empty(); _Steps.pop_back())
        _Steps.back()();
}

} // namespace plexor
