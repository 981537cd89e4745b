/*
 * Compares two positions by their distance, tolerance included, and tells how far apart they are
 * on failure.
 */
#include "support/Checks.h"

testing::AssertionResult plexor::IsNear(Vec2 actual, Vec2 expected, double tolerance)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is " << Distance(actual, expected) << " from " << expected;
}
