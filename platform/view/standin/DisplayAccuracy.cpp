/*
 * Answers the global accuracy getters from one static record, built on first use, so a change made
 * through it shows at once.
 */
#include "view/standin/DisplayAccuracy.h"

using namespace plexor;

DisplayAccuracy& plexor::GetDisplayAccuracy()
{
    static DisplayAccuracy accuracy;
    return accuracy;
}

ZUK2DAccuracyMode ZUKGet2DAccuracyMode()
{
    return GetDisplayAccuracy().mode;
}

double ZUKGet2DFixedAccuracy()
{
    return GetDisplayAccuracy().fixed;
}

double ZUKGet2DProportionnalAccuracy()
{
    return GetDisplayAccuracy().proportional;
}
