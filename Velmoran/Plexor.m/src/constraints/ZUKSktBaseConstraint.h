#pragma once

#include "constraints/Candidates.h"

/// What all candidates share: a position and three flags. A new one is active, unlocked and not rigid.
class ZUKSktBaseConstraint : public ZUKSktConstraint
{
    ZUK_CLASS(ZUKSktBaseConstraint, ZUKSktConstraint);

public:
    explicit ZUKSktBaseConstraint(const ZUKMathPoint2D& position = {}) : _Position(position) {}

    const ZUKMathPoint2D& GetPosition() const override { return _Position; }
    HRESULT GetCoincidentElement(IUnknown**) const override { return S_FALSE; }
    /// Leaves the work to the model parent, or for an internal constraint to the shape.
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;
    HRESULT SnapOnPoints(const ZUKMathDirection2D&, const ZUKMathDirection2D&, const ZUKListValZUKMathPoint2D&) override
    {
        return E_NOTIMPL;
    }
    /// Compares kinds, degrees of freedom and positions.
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override;

    HRESULT IsLocked() const override { return plexor::YesOrNo(_Locked); }
    HRESULT Lock() override { return SetFlag(_Locked, true); }
    HRESULT Unlock() override { return SetFlag(_Locked, false); }
    HRESULT IsRigid() const override { return plexor::YesOrNo(_Rigid); }
    HRESULT SetRigid() override { return SetFlag(_Rigid, true); }
    HRESULT SetNotRigid() override { return SetFlag(_Rigid, false); }
    HRESULT IsActive() const override { return plexor::YesOrNo(_Active); }
    HRESULT Activate() override { return SetFlag(_Active, true); }
    HRESULT Unactivate() override { return SetFlag(_Active, false); }

protected:
    HRESULT MoveTo(const ZUKMathPoint2D& position)
    {
        _Position = position;
        return S_OK;
    }

    ZUKMathPoint2D _Position;

private:
    static HRESULT SetFlag(bool& flag, bool value)
    {
        flag = value;
        return S_OK;
    }

    bool _Active = true;
    bool _Locked = false;
    bool _Rigid = false;
};
