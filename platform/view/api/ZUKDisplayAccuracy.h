/// How closely polylines follow the curves that they show.
#pragma once

#include <ZUKBasics.h>

enum class ZUK2DAccuracyMode
{
    Proportional,
    Fixed
};

ZUK_EXPORT ZUK2DAccuracyMode ZUKGet2DAccuracyMode();
/// The sag in the fixed mode: a length at the normal model scale.
ZUK_EXPORT double ZUKGet2DFixedAccuracy();
/// The sag in the proportional mode: a percentage of the element's size.
ZUK_EXPORT double ZUKGet2DProportionnalAccuracy();
