/// Editors hold standard values, and the sketch holds its lengths in the model unit. Without one nothing is converted.
#pragma once

#include <ZUKParmDictionary.h>

namespace plexor
{

inline ZUKIOrlMagnitude_var LengthMagnitude()
{
    return ZUKQuery<ZUKIOrlMagnitude>(ZUKParmDictionary::LengthType());
}

inline ZUKIOrlMagnitude_var AngleMagnitude()
{
    return ZUKQuery<ZUKIOrlMagnitude>(ZUKParmDictionary::AngleType());
}

inline double ToStandardValue(const ZUKIOrlMagnitude* magnitude, double modelValue)
{
    const ZUKIOrlUnit_var unit = magnitude ? magnitude->ModelUnit() : nullptr;
    return unit ? unit->ConvertToMKS(modelValue) : modelValue;
}

inline double ToModelValue(const ZUKIOrlMagnitude* magnitude, double standardValue)
{
    const ZUKIOrlUnit_var unit = magnitude ? magnitude->ModelUnit() : nullptr;
    return unit ? unit->ConvertFromMKS(standardValue) : standardValue;
}

} // namespace plexor
