/*
 * Formats two lengths in the user's unit and draws them near a model point, one above the other.
 * The constructor makes the texts once; each draw then measures them with the current font. The
 * offset, the indent and the line height are distances on the screen, so ScreenOffsetToModel
 * converts them into displacements in the plane z = 0 before they are added to the position. When
 * a conversion fails, nothing is drawn.
 */
#include "display/ZUKSkt2DPositionGP.h"

#include "geometry/Planar.h"

#include <ZUKCharacterFont.h>
#include <ZUKParmDictionary.h>
#include <ZUKRender.h>
#include <ZUKViewpoint.h>

#include <algorithm>
#include <clocale>

using namespace plexor;

namespace
{

/// A larger unit needs more decimals to be as precise. `scale` is one model unit in the unit shown.
int CountDecimals(int digits, double scale)
{
    constexpr double maxDecimals = 9;
    // The decimals make up for the size of the unit: with 3 digits, a scale of 0.001 gives 3 + 3 =
    // 6 and a scale of 1000 gives 0. The logarithm is cut towards zero, so a scale of 0.04 (-1.4)
    // adds just one.
    const double decimals = digits - std::trunc(std::log10(scale));
    // Limited while still a double, so that an infinite value does not reach the cast. A NaN fails
    // the test and gives 0.
    return decimals > 0 ? static_cast<int>(std::min(decimals, maxDecimals)) : 0;
}

std::string_view IntegerPart(std::string_view text)
{
    const std::size_t separator = text.find(std::localeconv()->decimal_point);
    // A text without a separator is taken whole, because substr accepts npos; so is one that
    // begins with it.
    return separator == 0 ? text : text.substr(0, separator);
}

/// Where a line of sight meets the plane z = 0.
std::optional<Vec2> MeetPlane(const ZUKSightLine& sight)
{
    const Vec3 direction = Normalized(sight.farPoint - sight.nearPoint);
    // A sight nearly parallel to the plane has no usable crossing; the negated test also stops a
    // NaN.
    if (!(std::abs(direction.z()) > Tolerances::GetEpsRelativef()))
        return std::nullopt;
    // Follows the direction until z is 0. From (0, 0, 10) along (0.6, 0, -0.8), the quotient is
    // -12.5 and the point is (7.5, 0).
    return Vec2((sight.nearPoint - sight.nearPoint.z() / direction.z() * direction).data());
}

/// The font to measure with; null, after an assertion, when texts cannot be placed.
const ZUKCharacterFont* FindFont(const ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport)
{
    // The last test below keeps ImmediateDraw from dividing by a density that is near zero or NaN.
    const ZUKSupport* const support = render.GetSupport();
    if (support && (!viewpoint || !viewport))
        AssertOnPointer("Entry pointer is null");
    else if (!support || !support->GetCurrentFont())
        AssertOnPointer("Bad visual context for use of a graphic primitive");
    else if (!(render.GetPixelDensity() >= Tolerances::GetEpsRelativef()))
        AssertFailed("Invalid support/render");
    else
        return support->GetCurrentFont();
    return nullptr;
}

} // namespace

ZUKSkt2DPositionGP::ZUKSkt2DPositionGP(const float* position, const float* offset, const double values[2], int digits,
                                       ZUKAnchorPoint anchor, float textSize)
    : ZUKSktStandardCstGP(Required(position), 0), _Offset(OrZero(offset)), _TextSize(textSize), _Anchor(anchor)
{
    ZUKListValZUKUnicodeString texts(2);
    if (values && FormatLengthValues({values[0], values[1]}, texts, digits, 0) == S_OK)
    {
        // The list counts from 1, and its texts are in the order of the values.
        _FirstText = std::move(texts[1]);
        _SecondText = std::move(texts[2]);
    }
    _Size = 2 * static_cast<float>(std::max(_FirstText.size(), _SecondText.size())) + Norm(_Offset);
}

HRESULT ZUKSkt2DPositionGP::FormatLengthValues(const ZUKRawColldouble& values, ZUKListValZUKUnicodeString& texts,
                                               int digits, int keepUnit)
{
    const auto length = ZUKQuery<ZUKIOrlMagnitude>(ZUKParmDictionary::LengthType());
    if (!length)
        return E_FAIL;
    const ZUKIOrlUnit_var model = length->ModelUnit();
    ZUKIOrlUnit_var current = length->CurrentUnit();
    if (!current)
        current = ZUKParmDictionary::GetVolatileFactory().CreateUnit("Millimeter", 0.001);
    if (!model || !current)
        return E_FAIL;

    const int decimals = CountDecimals(digits, current->ConvertFromMKS(model->ConvertToMKS(1)));
    for (const double value : values)
    {
        ZUKUnicodeString text = current->Show(model->ConvertToMKS(value), decimals);
        // Here npos means nothing to erase, either because the unit is to stay or because its
        // symbol is not in the text.
        const std::size_t symbol = keepUnit ? ZUKUnicodeString::npos : text.rfind(current->Symbol());
        if (symbol != ZUKUnicodeString::npos)
            text.erase(symbol, current->Symbol().size());
        texts.Append(std::move(text));
    }
    return S_OK;
}

bool ZUKSkt2DPositionGP::ScreenOffsetToModel(const ZUKViewpoint* viewpoint, const ZUKRender& render,
                                             const float point[2], float offset[2])
{
    const ZUKSupport* const support = render.GetSupport();
    if (!support)
        return false;

    const Vec2 start(point);
    const Vec2 pixels = support->GetPixelDensity() * Vec2(offset[0], -offset[1]); // rows go down
    std::optional<Vec2> end;
    if (const auto* flat = ZUKSysDynamicCast<ZUK2DViewpoint>(viewpoint))
        end = flat->ComputeModelFromPixel(flat->ComputePixelFromModel(start, *support) + pixels, *support);
    else if (const auto* solid = ZUKSysDynamicCast<ZUK3DViewpoint>(viewpoint))
    {
        // The readout lies in the plane z = 0, so the point gets that height, is shifted in pixels
        // and comes back through MeetPlane.
        const Vec2 pixel = solid->ComputePixelFromModel({start.x(), start.y(), 0}, *support);
        end = MeetPlane(solid->ComputeModelFromPixel(pixel + pixels, *support));
    }

    if (end)
        Store(offset, Vec2f(*end - start));
    return end.has_value();
}

void ZUKSkt2DPositionGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport)
{
    const ZUKCharacterFont* const font = FindFont(render, viewpoint, viewport);
    if (!font)
        return;

    // Only the integer parts are measured: once they end at the same place, the separators line
    // up.
    const ZUKCharacterFont::Size first = font->GetStringSize(IntegerPart(_FirstText));
    const ZUKCharacterFont::Size second = font->GetStringSize(IntegerPart(_SecondText));
    const auto toMillimetres = [&](int pixels) { return static_cast<float>(pixels) / render.GetPixelDensity(); };
    const auto toModel = [&](Vec2f& offset)
    { return ScreenOffsetToModel(viewpoint, render, _Position.data(), offset.data()); };

    // The text with the shorter integer part is indented.
    Vec2f offset = _Offset;
    // With widths of 20 and 40 pixels at 4 pixels per millimetre, the indent is 5 mm.
    Vec2f indent(toMillimetres(std::abs(second.width - first.width)), 0);
    Vec2f lineHeight(0, toMillimetres(first.height));
    if (!toModel(offset) || !toModel(indent) || !toModel(lineHeight))
        return;

    const Vec2f corner = _Position + offset;
    const bool indentFirst = second.width > first.width;
    render.Draw2DText(indentFirst ? corner : corner + indent, _SecondText, _Anchor, _TextSize);
    render.Draw2DText((indentFirst ? corner + indent : corner) + lineHeight, _FirstText, _Anchor, _TextSize);
}
