#pragma once

#include <ZUKSktCstType.h>

/// The record that the standard manager makes.
class ZUKSktStdCstType : public ZUKSktCstType
{
    ZUK_CLASS(ZUKSktStdCstType, ZUKSktCstType);

public:
    ZUKSktStdCstType(ZUKSktConstraintType kind, ZUKISketchingElement* element, int access, IUnknown* parent1,
                     IUnknown* parent2);
    ~ZUKSktStdCstType() override;

    ZUKSktConstraintType GetType() const override { return _Kind; }
    ZUK2DCstType GetType2D() const override;
    void GetElement(ZUKISketchingElement*& element, int& access) const override;
    void GetParents(IUnknown*& parent1, IUnknown*& parent2) const override;

private:
    ZUKHandle<ZUKISketchingElement> _Element;
    ZUKBaseUnknown_var _Parent1;
    ZUKBaseUnknown_var _Parent2;
    int _Access;
    ZUKSktConstraintType _Kind;
};

namespace plexor
{

// What an access of a shape is, asked without a position.

bool IsPointAccess(ZUKISketchingElement& element, int access);
bool IsLineAccess(ZUKISketchingElement& element, int access);
bool IsCircleAccess(ZUKISketchingElement& element, int access);

} // namespace plexor
