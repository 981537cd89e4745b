#pragma once

#include <detail/DeferredCurveShape.h>

class ZUKPathElement;

/// A line being drawn: a segment or an infinite line, from its start or its middle (grip point 1) to its end (grip
/// point 2). An infinite horizontal or vertical line needs only the first. Its parameters are "Length" and "Angle", as
/// far as it has them.
class ZUK_EXPORT ZUKSktAssistantLine : public plexor::DeferredCurveShape, public plexor::TypedValueListener
{
    ZUK_CLASS(ZUKSktAssistantLine, ZUKSktSketchingElementBase);

public:
    enum class LineType
    {
        Symmetric = 0, ///< the first grip point is the middle
        Standard = 1,
        Horizontal = 2,
        Vertical = 3
    };

    enum class LimitType
    {
        Infinite = 0,
        Bounded = 1
    };

    enum Access
    {
        StartAccess = 1,
        LineAccess = 2, ///< from the start to the pointer
        EndAccess = 3,
        FixedDirectionAccess = 4, ///< the line through the pointer, when its direction is known before the first click
        MirrorAccess = 5          ///< the other end of a symmetric line
    };

    /// Standard and bounded.
    ZUKSktAssistantLine();
    ~ZUKSktAssistantLine() override;

    /// A change that gives the line other parameters drops the present ones, typed values included.
    void SetLineType(LineType type, LimitType limit);
    void GetLineType(LineType& type, LimitType& limit) const;

    /// Presets grip point 1; null forgets it.
    void SetStartPoint(IUnknown* point);
    void SetStartPoint(const double pos[2]);

    /// An element of the current editor that the search is to consider wherever the pointer is. Null only unlinks:
    /// E_FAIL.
    HRESULT SetLinkElement(ZUKBaseUnknown* element);
    /// Gives the element's path.
    HRESULT GetLinkElement(const IID& iid, IUnknown** out) override;

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    HRESULT IsValidParent(IUnknown* element) override;
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;
    HRESULT UpdateParamPos(const double pos[2]) override;
    HRESULT UnrefParams() override;
    HRESULT GetAccessParams(int access, ZUKIEnumSktParameter** out) override;

    HRESULT ActivateGripPoint(int gp) override;
    /// S_FALSE for a line of no length; E_FAIL for a line that is committed already.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;
    HRESULT Reset() override;

    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;
    HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const override;

    /// The horizontal or vertical candidate.
    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

    HRESULT SetValue(ZUKISktParameter* param, const double* value, const ZUKISktParameter::Status* state) override;

private:
    /// Position in the parameter list, for a bounded line.
    static constexpr int LengthParam = 1;

    int CountGripPoints() const override;
    bool OnlySlides(int gp) const override;
    void InitParams() override;
    std::optional<int> CurveAccess() const override;

    bool IsBounded() const { return _LimitType == LimitType::Bounded; }
    bool IsSymmetric() const { return _LineType == LineType::Symmetric; }
    bool FollowsAxis() const { return _LineType == LineType::Horizontal || _LineType == LineType::Vertical; }
    bool HasFixedDirection() const { return _AngleLocked || FollowsAxis(); }
    int AngleParam() const { return IsBounded() ? 2 : 1; }
    /// The point opposite to that one across grip point 1.
    plexor::Vec2 Mirror(plexor::Vec2 point) const { return 2 * *_Start.pos - point; }

    /// The typed direction and length, where they drive the line.
    std::optional<plexor::Vec2> GetParamDir() const;
    std::optional<double> GetParamLen() const;
    void LockAngle(bool locked);
    void OfferAccesses();

    bool AcceptsReferenceLine(IUnknown* parent) const;
    HRESULT GetCstOnFixedDirection(ZUKSktConstraintType type, const double pos[2], IUnknown* parent,
                                   ZUKSktConstraint** out);
    HRESULT GetCstOnMirror(ZUKSktConstraintType type, const double pos[2], IUnknown* parent, ZUKSktConstraint** out);

    HRESULT CreateModelLine(ZUKListValZUKBaseUnknown_var* created);
    void BindGripPoints(ZUKListValZUKBaseUnknown_var* created);
    HRESULT GiveInnerPoint(int gp, const double pos[2], const IID& iid, IUnknown** out);

    plexor::GripPoint& _Start = Grip(1);
    plexor::GripPoint& _End = Grip(2);
    LineType _LineType = LineType::Standard;
    LimitType _LimitType = LimitType::Bounded;
    bool _AngleLocked = false;
    bool _HeldOnLine[2] = {}; ///< per grip point: a constraint already holds its model point on the model line
    ZUKHandle<ZUKPathElement> _LinkElement;
};
