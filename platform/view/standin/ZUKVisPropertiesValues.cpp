#include <ZUKVisPropertiesValues.h>

namespace
{

bool Covers(ZUKVisPropertyType asked, ZUKVisPropertyType type)
{
    return asked == type || asked == ZUKVisPropertyType::All;
}

} // namespace

template <class Action>
void ZUKVisPropertiesValues::ForEach(ZUKVisPropertyType type, Action action)
{
    if (Covers(type, ZUKVisPropertyType::Color))
        action(&ZUKVisPropertiesValues::_Color);
    if (Covers(type, ZUKVisPropertyType::Symbol))
        action(&ZUKVisPropertiesValues::_Symbol);
    if (Covers(type, ZUKVisPropertyType::LineType))
        action(&ZUKVisPropertiesValues::_LineType);
    if (Covers(type, ZUKVisPropertyType::Width))
        action(&ZUKVisPropertiesValues::_Width);
    if (Covers(type, ZUKVisPropertyType::Pick))
        action(&ZUKVisPropertiesValues::_Pick);
}

void ZUKVisPropertiesValues::Merge(const ZUKVisPropertiesValues& other, ZUKVisPropertyType type)
{
    ForEach(type, [&](auto field) { this->*field = other.*field ? other.*field : this->*field; });
}

void ZUKVisPropertiesValues::Reset(ZUKVisPropertyType type)
{
    ForEach(type, [this](auto field) { (this->*field).reset(); });
}

void ZUKVisPropertiesValues::ApplyTo(ZUKGraphicAttributeSet& attributes) const
{
    if (_Color)
        attributes.SetColorRGBA(*_Color);
    if (_LineType)
        attributes.SetLineType(*_LineType);
    if (_Width)
        attributes.SetThickness(*_Width);
}
