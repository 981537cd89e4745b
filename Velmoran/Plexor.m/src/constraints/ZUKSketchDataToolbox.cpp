/*
 * Finds the sketch that an element belongs to and tests whether an element lies in a given sketch
 * or feature. GetSketchOnGeometry does the lookup for sketch elements and transient geometry, and
 * GetSketchGeometricOperators adds the active sketch as a fallback. IsOwner tries IsInsideSketch
 * first and then climbs the feature tree.
 */
#include <ZUKSketchDataToolbox.h>

#include "Assertions.h"

#include <ZUKI2DDetail.h>
#include <ZUKI2DDitto.h>
#include <ZUKI2DGeometricOperators.h>
#include <ZUKISketchElement.h>
#include <ZUKISktTransientGeom2D.h>
#include <ZUKISpecObject.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

HRESULT ZUKSketchDataToolbox::GetSketchOnGeometry(IUnknown* geometry, const IID& iid, IUnknown** out)
{
    // Cleared first, so the early returns leave null behind.
    ZUKHandOver(out, nullptr);
    if (!geometry)
        return E_UNEXPECTED;
    if (const auto element = ZUKQuery<ZUKISketchElement>(geometry))
        return element->GetSketch(iid, out);
    if (const auto transient = ZUKQuery<ZUKISktTransientGeom2D>(geometry))
        return transient->GetSketch(iid, out);
    return E_NOINTERFACE;
}

HRESULT ZUKSketchDataToolbox::GetSketchGeometricOperators(IUnknown* geometry, ZUKI2DGeometricOperators** out)
{
    if (!out)
        return AssertOnPointer();

    // A null geometry fails here too and so also ends up with the active sketch.
    auto operators = ZUKAsk<ZUKI2DGeometricOperators>(GetSketchOnGeometry, geometry);
    if (FAILED(operators.result))
        operators = ZUKAsk<ZUKI2DGeometricOperators>(ZUKSktEditorToolbox::GetActiveSketchForm);

    *out = operators.Detach();
    // Success must come with a pointer and failure without one; a mismatch is asserted, but the
    // answer is returned unchanged.
    if (SUCCEEDED(operators.result) != (*out != nullptr))
        AssertFailed("wrong return code management");
    return operators.result;
}

HRESULT ZUKSketchDataToolbox::IsInsideSketch(IUnknown* element, IUnknown* sketch)
{
    if (!element || !sketch)
        return E_INVALIDARG;

    const auto sketchElement = ZUKQuery<ZUKISketchElement>(element);
    // Transient geometry counts as inside without its sketch being compared.
    if (!sketchElement)
        return ZUKQuery<ZUKISktTransientGeom2D>(element) ? S_OK : E_NOINTERFACE;

    const auto owner = ZUKAsk<IUnknown>(&ZUKISketchElement::GetSketch, sketchElement);
    if (FAILED(owner.result))
        return owner.result;
    return ZUKComCmp(owner, sketch) ? S_OK : E_FAIL;
}

HRESULT ZUKSketchDataToolbox::IsOwner(IUnknown* element, IUnknown* owner)
{
    if (IsInsideSketch(element, owner) == S_OK)
        return S_OK;

    const auto ownerFeature = ZUKQuery<ZUKISpecObject>(owner);
    // The climb starts at the element itself, so a feature counts as its own owner.
    for (auto feature = ZUKQuery<ZUKISpecObject>(element); feature; feature = feature->GetFather())
    {
        if (feature->IsEqual(ownerFeature))
            return S_OK;
    }
    return E_INVALIDARG;
}

int ZUKSkuDetailPreCond(IUnknown* object)
{
    return ZUKQuery<ZUKI2DDetail>(object) ? 1 : 0;
}

int ZUKSkuDittoPreCond(IUnknown* object)
{
    return ZUKQuery<ZUKI2DDitto>(object) ? 1 : 0;
}
