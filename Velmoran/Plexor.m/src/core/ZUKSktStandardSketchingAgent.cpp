/*
 * Collects candidate constraints in the sketching assistant's model. ComputeBestConstraint offers
 * first the internal constraint of the current element, then the visible elements, then the two
 * sketch axes. Each of them passes through AddConstraint, which gets a candidate from
 * GetConstraint and inserts it into the model. No candidates are compared here, and one that
 * cannot be had does not stop the others.
 */
#include <ZUKSktStandardSketchingAgent.h>

#include "Assertions.h"
#include "core/TraceAddress.h"

#include <ZUKISketchingElement.h>
#include <ZUKISktInternConstraintQuery.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKLog.h>
#include <ZUKSO.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraint.h>
#include <ZUKViewerEvent.h>

using namespace plexor;

namespace
{

ZUKTrace trace("OMBRIX_3DACQ");

} // namespace

HRESULT ZUKSktStandardSketchingAgent::ComputeBestConstraint(const ZUKSktConstraintManager& manager, const IID& query,
                                                            const ZUKPathElement* filter)
{
    ZUK_TRACE(trace, ">>> ZUKSktStandardSketchingAgent::ComputeBestConstraint() <<<\n");
    auto* const agent = ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl());
    if (!agent)
        return AssertOnPointer();
    ZUKSketchingAssistantModel& model = agent->GetModel();

    const auto form = ZUKQuery<ZUKISktUISketchForm>(agent->GetSketchForm());
    ZUKBaseUnknown_var hAxis;
    ZUKBaseUnknown_var vAxis;
    // Both calls have to succeed, yet an axis handle is tested again before its use, because
    // success alone is not taken to mean that it is filled.
    if (!form || FAILED(form->GetHAxis(hAxis.Out())) || FAILED(form->GetVAxis(vAxis.Out())))
    {
        ZUKSysLogAbend(
            ">>> FATAL ERROR in ZUKSktStandardSketchingAgent::ComputeBestConstraint - Invalid sketch axis.\n");
        return E_FAIL;
    }

    // The interface's own identifier is passed in place of the caller's query, so this candidate
    // comes from the internal source whatever kind of constraint was asked for.
    if (const auto shape = ZUKAsk<ZUKISktInternConstraintQuery>(&ZUKSketchingAssistantModel::GetCurrentElem, model))
        AddConstraint(model, *shape, manager, ZUKISktInternConstraintQuery::ClassId(),
                      "+++ DETECTION DE CONTRAINTE SUR L'ELEMENT DE REFERENCE +++\n");

    ZUKHandle<ZUKSO> visible;
    // This result is what the method finally returns. The work that follows depends on the list
    // alone, so the axes are offered even when the call fails or gives no list.
    const HRESULT result = model.GetFarElems(*visible.Out());
    if (visible)
    {
        ZUK_TRACE(trace, "\n+++ DEBUT BOUCLE ANALYSE +++\n");
        if (AddConstraints(model, *visible, manager, query, filter))
            ZUK_TRACE(trace, "\n+++ FIN BOUCLE ANALYSE +++\n");
    }
    else
        ZUK_TRACE(trace, "LA LISTE DES ELEMENTS VISIBLES EST NULLE");

    if (hAxis)
        AddConstraint(model, *hAxis->GetImpl(), manager, query, "    ** Contrainte possible sur l'axe H.\n");
    if (vAxis)
        AddConstraint(model, *vAxis->GetImpl(), manager, query, "    ** Contrainte possible sur l'axe V.\n");
    return result;
}

bool ZUKSktStandardSketchingAgent::AddConstraints(ZUKSketchingAssistantModel& model, const ZUKSO& elements,
                                                  const ZUKSktConstraintManager& manager, const IID& query,
                                                  const ZUKPathElement* filter)
{
    // Without a current element that can judge parents, no visible element is offered. The caller
    // then leaves out only its closing trace and goes on to the axes.
    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistantModel::GetCurrentElem, model);
    if (!shape)
        return false;

    for (int index = 0; index < elements.GetSize(); ++index)
    {
        const ZUKPathElement* const path = elements.GetPath(index);
        // The filter needs a path to compare, so an element without one is not filtered out.
        if (path && filter && ApplyFilter(*filter, *path) != 0)
            continue;
        ZUK_TRACE(trace, "  Le path %#x est dans le modele\n", TraceAddress(path));

        // The element linked to the shape joins the set as it is, without a path.
        IUnknown* const element = path ? path->FindElement(query) : elements[index];
        // The comparison is with S_OK exactly, because S_FALSE would also pass a SUCCEEDED test.
        if (element && shape->IsValidParent(element) == S_OK)
            AddConstraint(model, *element, manager, query, "    ** Contrainte possible sur cette element.\n");
        else
            ZUK_TRACE(trace, "    ** Element non pris en compte.\n");
    }
    return true;
}

HRESULT ZUKSktStandardSketchingAgent::AddConstraint(ZUKSketchingAssistantModel& model, IUnknown& element,
                                                    const ZUKSktConstraintManager& manager, const IID& query,
                                                    const char* traceText)
{
    ZUKHandle<ZUKSktConstraint> candidate;
    // S_FALSE covers a failed request as well as an empty answer. Any other result is that of the
    // insertion.
    if (FAILED(GetConstraint(&element, manager, query, *candidate.Out())) || !candidate)
        return S_FALSE;
    if (traceText)
        ZUK_TRACE(trace, "%s", traceText);
    return model.InsertCst(*candidate);
}

HRESULT ZUKSktStandardSketchingAgent::GetConstraint(IUnknown* element, const ZUKSktConstraintManager& manager,
                                                    const IID& query, ZUKSktConstraint*& out)
{
    auto* const agent = ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl());
    if (!element || !agent)
        return AssertOnPointer();
    // The query identifier selects the interface that answers, so it has to name one that can be
    // used as a ZUKISktConstraintSource.
    const auto source = ZUKQuery<ZUKISktConstraintSource>(element, query);
    return source ? source->GetConstraint(agent->GetModel(), manager, out) : E_NOINTERFACE;
}

int ZUKSktStandardSketchingAgent::ApplyFilter(const ZUKPathElement& filter, const ZUKPathElement& path)
{
    // Both paths are read backwards from their last element. With the filter R/P/L, the path P/L
    // gives 0, while Q/L agrees on L, differs one step higher and gives 1.
    for (int fromLeaf = 1; fromLeaf <= path.GetSize(); ++fromLeaf)
    {
        if (!ZUKComCmp(filter[filter.GetSize() - fromLeaf], path[path.GetSize() - fromLeaf]))
            return 1;
    }
    return 0;
}

int ZUKSktStandardSketchingAgent::GetModifier(ZUKCommand& sender, ZUKNotification& notification)
{
    // Zero is also the answer when the notification yields no mouse event.
    const auto event = sender.SendObject<ZUKMouseEvent>(&notification);
    return event ? event->GetModifier() : 0;
}
