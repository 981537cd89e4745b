#include <ZUKSktExtremeScaleServices.h>

ZUKOrlScale ZUKSktExtremeScaleServices::_CurrentScale = ZUKOrlScale::Normal;

ZUKOrlScale ZUKSktExtremeScaleServices::GetOrlScaleFromElement(const IUnknown*)
{
    return _CurrentScale; // the stand-in has one model
}
