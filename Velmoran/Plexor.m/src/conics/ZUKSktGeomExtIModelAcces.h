#pragma once

#include <ZUKISktModelAccess.h>
#include <ZUKListPtrZUKSktConstraint.h>

#include <memory>

/// The deferred commit of the lines and circles, and the base of those that replace only `ValidateModel`.
///
/// A registered candidate holds its shape, so a shape that is never committed dies only once they have all been
/// unregistered.
class ZUKSktGeomExtIModelAcces : public ZUKISktModelAccess
{
    ZUK_DATA_EXTENSION(ZUKSktGeomExtIModelAcces, ZUKBaseUnknown, "ZUKSktAssistantLine", "ZUKSktAssistantCircle",
                       "ZUKSktAssistant3PtsCircle");

public:
    ~ZUKSktGeomExtIModelAcces() override;

    HRESULT GetRegCstCount(int* count) final;
    HRESULT GetRegCst(int from, int count, ZUKSktConstraint** out, int* got) final;
    HRESULT RegisterConstraint(ZUKSktConstraint* cst) final;
    HRESULT UnregisterConstraint(ZUKSktConstraint* cst) final;

    /// The answer of the shape's `ValidateData`, or S_OK as soon as a candidate made its constraint.
    HRESULT ValidateModel(ZUKListValZUKBaseUnknown_var* created) override;

protected:
    /// Has each candidate create its sketch constraints, in the order of registration, and forgets them all. True when
    /// one did.
    bool CreateRegisteredConstraints(ZUKListValZUKBaseUnknown_var* created);
    /// The same, as the last step of a commit that made its own geometry: S_FALSE when no candidate was registered,
    /// else S_OK, whatever each creation gave.
    HRESULT CommitRegistered(ZUKListValZUKBaseUnknown_var* created);

private:
    /// Empties the list and gives its references to the caller.
    std::vector<ZUKHandle<ZUKSktConstraint>> TakeRegistered();

    std::unique_ptr<ZUKListPtrZUKSktConstraint> _RegCstList; ///< null until the first registration
};
