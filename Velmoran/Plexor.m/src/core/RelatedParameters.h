#pragma once

#include <ZUKIEnumSktParameter.h>
#include <ZUKIGripPointGeometry.h>
#include <ZUKISktParameter.h>

#include <array>

namespace plexor
{

/// The parameters that a grip point drives: two, one or none.
class RelatedParameters
{
public:
    RelatedParameters(ZUKIGripPointGeometry& shape, int gripPoint)
    {
        ZUKISktParameter* found[2] = {};
        _Readable = SUCCEEDED(shape.GetGPRelatedParams(gripPoint, found));
        _Parameters = {Parameter::Adopt(found[0]), Parameter::Adopt(found[1])};
    }

    bool IsReadable() const { return _Readable; }
    bool Contains(const ZUKISktParameter* parameter) const
    {
        return ZUKComCmp(_Parameters[0], parameter) || ZUKComCmp(_Parameters[1], parameter);
    }
    /// Null unless there is exactly one.
    ZUKISktParameter* GetSingle() const { return _Parameters[1] ? nullptr : _Parameters[0].Get(); }

    /// Either entry may be empty.
    auto begin() const { return _Parameters.begin(); }
    auto end() const { return _Parameters.end(); }

private:
    using Parameter = ZUKHandle<ZUKISktParameter>;

    std::array<Parameter, 2> _Parameters;
    bool _Readable;
};

/// Empty at the end.
inline ZUKHandle<ZUKISktParameter> NextParameter(ZUKIEnumSktParameter& parameters)
{
    ZUKHandle<ZUKISktParameter> parameter;
    parameters.Next(1, parameter.Out(), nullptr);
    return parameter;
}

} // namespace plexor
