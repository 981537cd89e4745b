/// The groups that the library's value parameters show in the tools palette, one class for each kind of value.

#include "constraints/parameters/ZUKSkt3PtsCirRadParam.h"
#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "panel/ParameterValue.h"
#include "panel/ValueGroup.h"

#include <ZUKParmDictionary.h>
#include <ZUKSktAssistantPolygon.h>
#include <ZUKSktValueFrmTlbVisu.h>

using namespace plexor;

namespace plexor
{

/// Shows the value of the parameter that it extends, and gives it what is typed.
class ParameterEditor : public ZUKSktValueFrmTlbVisu
{
public:
    using ZUKSktValueFrmTlbVisu::ZUKSktValueFrmTlbVisu;

    // An undefined value is shown as 0.
    double GetParamValue() override { return GetValueOr(0); }

    HRESULT SetParamValue(double value) override
    {
        // The reset item of the contextual menu recognises a parameter set by the user by this
        // Typed status. The query is used without a test, so the extended object must be a
        // ZUKISktParameter.
        return ZUKQuery<ZUKISktParameter>(this)->Assign(value, ZUKISktParameter::Status::Typed);
    }

protected:
    // The parameter is read anew at each call, and the fallback is used only while it has no
    // value; a defined 0 is returned as 0.
    double GetValueOr(double fallback) const { return ValueOf(ZUKQuery<ZUKISktParameter>(this)).value_or(fallback); }
};

} // namespace plexor

// Angles and sectors differ from the other editors only in their magnitude, which is passed to the
// base class.
class ZUKSktAngleExtIFrmVisu : public ParameterEditor
{
    ZUK_DATA_EXTENSION(ZUKSktAngleExtIFrmVisu, ZUKSktValueFrmTlbVisu, "ZUKSktAngleParam", "ZUKSktSectorParam");

public:
    ZUKSktAngleExtIFrmVisu() : ParameterEditor(ZUKParmDictionary::AngleType()) {}
};

class ZUKSktRealExtIFrmVisu : public ParameterEditor
{
    ZUK_DATA_EXTENSION(ZUKSktRealExtIFrmVisu, ZUKSktValueFrmTlbVisu, "ZUKSktExcentricityParam");

public:
    ZUKSktRealExtIFrmVisu() : ParameterEditor(ZUKParmDictionary::RealType()) {}
};

class ZUKSktPolygonNbSidesExtIFrmVisu : public ParameterEditor
{
    ZUK_DATA_EXTENSION(ZUKSktPolygonNbSidesExtIFrmVisu, ZUKSktValueFrmTlbVisu, "ZUKSktNbSidesPolygonParam");

public:
    ZUKSktPolygonNbSidesExtIFrmVisu() : ParameterEditor(ZUKParmDictionary::IntegerType()) {}

    double GetParamValue() override
    {
        constexpr int usualSides = 6;
        const int wanted = ZUKSktAssistantPolygon::_DefaultNbSides;
        // An undefined number of sides is shown as the default number if that reaches the minimum,
        // and as 6 if not. With a minimum of 3, a default of 8 shows 8 and a default of 0 shows 6.
        return GetValueOr(wanted >= ZUKSktAssistantPolygon::MinNbSides ? wanted : usualSides);
    }
};

/// A diameter and a length drawn from its middle are held as their half, and shown whole.
class ZUKSktLenRadExtIFrmVisu : public ParameterEditor
{
    ZUK_DATA_EXTENSION(ZUKSktLenRadExtIFrmVisu, ZUKSktValueFrmTlbVisu, "ZUKSktLenRadParam", "ZUKSkt3PtsCirRadParam",
                       "ZUKSktRadEllipseParam");

public:
    ZUKSktLenRadExtIFrmVisu() : ParameterEditor(ZUKParmDictionary::LengthType()) {}

    // A diameter held as 15 is shown as 30, while a radius held as 15 stays 15. SetParamValue has
    // to use the same test, or typing the shown value back would change the parameter.
    double GetParamValue() override { return ParameterEditor::GetParamValue() * (IsValueDoubled() ? 2 : 1); }

    HRESULT SetParamValue(double value) override
    {
        // The reverse of GetParamValue: 30 typed for a diameter is stored as 15.
        return ParameterEditor::SetParamValue(IsValueDoubled() ? value / 2 : value);
    }

    HRESULT UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification* notification) override
    {
        // The pair is chosen before the base class updates the group. A plain group of two
        // widgets, or a null one, has nothing to switch.
        if (HasAlternatePair(rep))
            ShowPairNamedAfterKind(rep);
        return ParameterEditor::UpdateRep(rep, notification);
    }

private:
    /// A three-point radius counts as the kind that matches its radial type; an ellipse's radius has none.
    std::optional<ZUKSktLenRadKind> GetKind() const
    {
        if (const auto* length = ZUKSysDynamicCast<ZUKSktLenRadParam>(GetImpl()))
            return length->GetParamKind();
        if (const auto* radius = ZUKSysDynamicCast<ZUKSkt3PtsCirRadParam>(GetImpl()))
        {
            // Every radial type other than Diameter counts as a radius here.
            const bool diameter = radius->GetRadialType() == ZUKSktRadialType::Diameter;
            return diameter ? ZUKSktLenRadKind::Diameter : ZUKSktLenRadKind::Radius;
        }
        return std::nullopt;
    }

    bool IsValueDoubled() const
    {
        const std::optional<ZUKSktLenRadKind> kind = GetKind();
        // An empty kind equals neither value, so an ellipse's radius is shown as it is held.
        return kind == ZUKSktLenRadKind::SymmetricLength || kind == ZUKSktLenRadKind::Diameter;
    }

    void ShowPairNamedAfterKind(const ZUKWexDialogRep* rep)
    {
        const std::optional<ZUKSktLenRadKind> kind = GetKind();
        // Switching makes sense only between radius and diameter. A parameter whose name is
        // neither of these has no main kind, and its group keeps the pair that it shows.
        if (!_MainKind || (kind != ZUKSktLenRadKind::Radius && kind != ZUKSktLenRadKind::Diameter))
            return;

        // If the main pair says Radius and the kind is now Diameter, the alternate pair has to
        // show; once the kind is Radius again, the main pair returns. The visibility is touched
        // only when it differs from what is wanted.
        const bool showAlternate = kind != _MainKind;
        if (showAlternate != (isVisibleAdditionalRep(rep) != 0))
            SwitchVisibilityToAdditionalRep(rep, showAlternate);
    }

    // Read once, when the extension is constructed, so a later change of name does not alter what
    // the main pair stands for. The extended object must be a ZUKSktBasicParameter.
    std::optional<ZUKSktLenRadKind> GetKindOfName() const
    {
        const ZUKString& name = ZUKSysDynamicCast<ZUKSktBasicParameter>(GetImpl())->GetName();
        if (name == "Radius")
            return ZUKSktLenRadKind::Radius;
        return name == "Diameter" ? std::optional(ZUKSktLenRadKind::Diameter) : std::nullopt;
    }

    /// What the main pair says that the value is.
    const std::optional<ZUKSktLenRadKind> _MainKind = GetKindOfName();
};

// Each editor class is registered for both the dialog and the decoder interface, so a new one
// needs the same two lines.
ZUK_IMPLEMENTS(ZUKSktAngleExtIFrmVisu, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(ZUKSktAngleExtIFrmVisu, ZUKISktFrmTlbDecoder);
ZUK_IMPLEMENTS(ZUKSktRealExtIFrmVisu, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(ZUKSktRealExtIFrmVisu, ZUKISktFrmTlbDecoder);
ZUK_IMPLEMENTS(ZUKSktPolygonNbSidesExtIFrmVisu, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(ZUKSktPolygonNbSidesExtIFrmVisu, ZUKISktFrmTlbDecoder);
ZUK_IMPLEMENTS(ZUKSktLenRadExtIFrmVisu, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(ZUKSktLenRadExtIFrmVisu, ZUKISktFrmTlbDecoder);
