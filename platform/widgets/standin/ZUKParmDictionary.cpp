/*
 * Supplies the units, magnitudes and plain types that parameters refer to. A unit converts by a
 * single factor to MKS, and a magnitude pairs a fixed model unit with a current one that can be
 * changed. The accessors hand out the address of the same static object on each call, so a change
 * of current unit is seen by all its users.
 */
#include <ZUKParmDictionary.h>

#include <algorithm>
#include <charconv>
#include <numbers>

namespace plexor
{

class Unit : public ZUKIOrlUnit
{
    ZUK_CLASS(Unit, ZUKBaseUnknown);

public:
    Unit(ZUKUnicodeString symbol, double factor) : _Symbol(std::move(symbol)), _Factor(factor) {}

    double ConvertToMKS(double value) const override { return value * _Factor; }
    double ConvertFromMKS(double standardValue) const override { return standardValue / _Factor; }
    const ZUKUnicodeString& Symbol() const override { return _Symbol; }

    ZUKUnicodeString Show(double standardValue, int decimals) const override
    {
        constexpr int maxDecimals = 17;
        // The largest double has 309 digits before the point; a sign, the point and 17 decimals
        // bring that to 328.
        char buffer[330]; // holds the largest double
        char* const end = std::to_chars(buffer, std::end(buffer), ConvertFromMKS(standardValue),
                                        std::chars_format::fixed, std::clamp(decimals, 0, maxDecimals))
                              .ptr;
        ZUKUnicodeString text(buffer, end);
        // A small negative value can round to zero: -0.0001 mm with three decimals becomes
        // "-0.000", which is shown as "0.000mm".
        if (text.starts_with('-') && text.find_first_not_of("-0.") == ZUKUnicodeString::npos)
            text.erase(0, 1);
        return text + _Symbol;
    }

private:
    ZUKUnicodeString _Symbol;
    double _Factor;
};

class PlainType : public ZUKIOrlType
{
    ZUK_CLASS(PlainType, ZUKBaseUnknown);
};

class Magnitude : public ZUKIOrlMagnitude
{
    ZUK_CLASS(Magnitude, ZUKBaseUnknown);

public:
    Magnitude(Unit& model, Unit& current) : _Model(&model), _Current(&current) {}

    ZUKIOrlUnit_var ModelUnit() const override { return _Model; }
    ZUKIOrlUnit_var CurrentUnit() const override { return _Current; }
    void SetCurrentUnit(ZUKIOrlUnit* unit) override { _Current = unit; }

private:
    ZUKIOrlUnit_var _Model;
    ZUKIOrlUnit_var _Current;
};

ZUK_IMPLEMENTS(Unit, ZUKIOrlUnit);
ZUK_IMPLEMENTS(PlainType, ZUKIOrlType);
// Registered under both interfaces, so that a type handed out by the dictionary can be queried for
// its magnitude.
ZUK_IMPLEMENTS(Magnitude, ZUKIOrlType);
ZUK_IMPLEMENTS(Magnitude, ZUKIOrlMagnitude);

namespace
{

// The units must stay above the magnitudes, which take their addresses; objects in one file are
// built in the order of definition.
Unit millimetre("mm", 0.001);
Unit radian("rad", 1);
Unit degree("deg", std::numbers::pi / 180);

Magnitude lengthType(millimetre, millimetre);
// Angles are modelled in radians but start out shown in degrees.
Magnitude angleType(radian, degree);
PlainType integerType;
PlainType realType;

} // namespace

} // namespace plexor

using namespace plexor;

ZUKIOrlUnit_var ZUKParmFactory::CreateUnit(const ZUKUnicodeString& name, double factor) const
{
    // This one name is shortened to "mm"; other names serve as their own symbol.
    return ZUKNew<Unit>(name == "Millimeter" ? millimetre.Symbol() : name, factor);
}

const ZUKParmFactory& ZUKParmDictionary::GetVolatileFactory()
{
    static const ZUKParmFactory factory;
    return factory;
}

ZUKIOrlType_var ZUKParmDictionary::LengthType()
{
    return &lengthType;
}

ZUKIOrlType_var ZUKParmDictionary::AngleType()
{
    return &angleType;
}

ZUKIOrlType_var ZUKParmDictionary::IntegerType()
{
    return &integerType;
}

ZUKIOrlType_var ZUKParmDictionary::RealType()
{
    return &realType;
}
