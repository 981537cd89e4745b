/*
 * Builds the path that leads to an element and puts such paths into the selection, highlight and
 * preselection sets of an editor. Most work is done by the methods that take an editor; their
 * shorter counterparts pass the current one. A path starts from the nearest father that can build
 * one, or else from the path of the object being edited, is continued down to the element, and
 * loses its leading document before it reaches a set. The remaining methods query the active
 * object and dispatch display changes.
 */
#include <ZUKSktEditorToolbox.h>

#include <ZUKDocument.h>
#include <ZUKFrmEditor.h>
#include <ZUKIBuildPath.h>
#include <ZUKIModelEvents.h>
#include <ZUKISketchingManager.h>
#include <ZUKISpecObject.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKVisManager.h>

namespace
{

using AddRemove = ZUKSktEditorToolbox::AddRemove;

/// Continues a path from `ancestor` down to the element. With an ancestor that is none, from the top of its features.
void AppendDescendants(ZUKPathElement& path, const IUnknown* ancestor, ZUKISpecObject& element)
{
    // Fathers can only be followed upwards, while a path grows downwards, so the chain is
    // collected first and appended in reverse. For A > B > C with ancestor A and element C,
    // upwards is C, B and the path gains B, C. The ancestor is left out because the path already
    // ends with it.
    std::vector<ZUKISpecObject_var> upwards;
    for (ZUKISpecObject_var feature = &element; feature && !feature->IsEqual(ancestor); feature = feature->GetFather())
        upwards.push_back(feature);
    for (auto feature = upwards.rbegin(); feature != upwards.rend(); ++feature)
        path.AddChildElement(*feature);
}

ZUKHandle<ZUKIBuildPath> FindPathBuilder(ZUKISpecObject& element)
{
    // Starts at the father, so an element that is itself a builder is not asked for its own path.
    // The nearest builder wins.
    for (auto father = element.GetFather(); father; father = father->GetFather())
    {
        if (auto builder = ZUKQuery<ZUKIBuildPath>(father))
            return builder;
    }
    return nullptr;
}

/// The path with its document. `active` is the path of the object being edited; null without an editor.
HRESULT BuildWholePath(const ZUKPathElement* active, IUnknown& element, const ZUKPathElement* context,
                       ZUKHandle<ZUKPathElement>& path)
{
    // The element being edited already has its path; a clone leaves the editor's own path
    // untouched by later changes.
    if (active && element.IsEqual(active->GetLeaf()))
    {
        path = active->Clone();
        return S_OK;
    }

    const auto feature = ZUKQuery<ZUKISpecObject>(&element);
    if (!feature)
        return E_NOINTERFACE;

    if (const auto builder = FindPathBuilder(*feature))
    {
        // The caller's context takes precedence over the active path, and counts only in this
        // branch.
        const HRESULT result = builder->GetElementPath(context ? context : active, *path.Out());
        // A builder may succeed without delivering a path; that becomes a failure here, since the
        // next step dereferences it.
        if (FAILED(result) || !path)
            return FAILED(result) ? result : E_FAIL;
        AppendDescendants(*path, builder, *feature);
        // Passes the builder's own success code on, which may differ from S_OK.
        return result;
    }

    // Without a builder, the active path is the only place to start from.
    if (!active)
        return E_FAIL;
    if (active->GetSize() == 0)
        return E_UNEXPECTED;
    path = active->Clone();
    AppendDescendants(*path, active->GetLeaf(), *feature);
    return S_OK;
}

void Put(ZUKSelectionSet& set, ZUKPathElement* path, AddRemove mode, bool notify)
{
    if (mode == AddRemove::Add)
        set.AddElement(path, notify);
    else
        set.RemoveElement(path, notify);
}

std::vector<ZUKSelectionSet*> ChosenSets(ZUKFrmEditor& editor, int sets)
{
    // The argument is a combination of flags: SelectionSet | HighlightSet yields two sets, and a
    // value without a known flag yields none.
    std::vector<ZUKSelectionSet*> chosen;
    if (sets & ZUKSktEditorToolbox::SelectionSet)
        chosen.push_back(editor.GetCSO());
    if (sets & ZUKSktEditorToolbox::HighlightSet)
        chosen.push_back(editor.GetHSO());
    if (sets & ZUKSktEditorToolbox::PreselectionSet)
        chosen.push_back(editor.GetPSO());
    return chosen;
}

} // namespace

HRESULT ZUKSktEditorToolbox::GetActiveSketchForm(const IID& iid, IUnknown** out)
{
    return GetEditorActiveSketchForm(ZUKFrmEditor::GetCurrentEditor(), iid, out);
}

HRESULT ZUKSktEditorToolbox::GetEditorActiveSketchForm(ZUKFrmEditor* editor, const IID& iid, IUnknown** out)
{
    // Cleared first, so that the caller finds null after a failure to reach the manager.
    ZUKHandOver(out, nullptr);
    const auto manager = ZUKAsk<ZUKISketchingManager>(GetEditorUIActiveObject, editor);
    return manager ? manager->GetManagerInterface(iid, out) : manager.result;
}

HRESULT ZUKSktEditorToolbox::GetUIActiveObject(const IID& iid, IUnknown** out)
{
    return GetEditorUIActiveObject(ZUKFrmEditor::GetCurrentEditor(), iid, out);
}

HRESULT ZUKSktEditorToolbox::GetEditorUIActiveObject(ZUKFrmEditor* editor, const IID& iid, IUnknown** out)
{
    ZUKHandOver(out, nullptr);
    // The leaf of the active path is the active object. A missing editor and an empty path both
    // end in E_UNEXPECTED.
    const IUnknown* const leaf = editor ? editor->GetUIActiveObject().GetLeaf() : nullptr;
    return leaf ? leaf->QueryInterface(iid, out) : E_UNEXPECTED;
}

HRESULT ZUKSktEditorToolbox::GetFirstElementInUIActivePath(ZUKFrmEditor* editor, const IID& iid, IUnknown** out)
{
    if (!editor || !out)
        return E_UNEXPECTED;

    *out = nullptr;
    const ZUKPathElement& path = editor->GetUIActiveObject();
    HRESULT result = E_UNEXPECTED;
    // Goes from the leaf up to the root and stops at the first element that delivers the
    // interface. When none does, the result is that of the root, the last one asked; an empty path
    // leaves E_UNEXPECTED.
    for (int index = path.GetSize() - 1; index >= 0 && !*out; --index)
        result = path[index]->QueryInterface(iid, out);
    return result;
}

HRESULT ZUKSktEditorToolbox::IsFatherSketchActive(IUnknown* element)
{
    return IsFatherSketchActiveInEditor(ZUKFrmEditor::GetCurrentEditor(), element);
}

HRESULT ZUKSktEditorToolbox::IsFatherSketchActiveInEditor(ZUKFrmEditor* editor, IUnknown* element)
{
    if (!editor || !element)
        return E_INVALIDARG;
    const auto active = ZUKAsk<IUnknown>(GetEditorActiveSketchForm, editor);
    const auto own = ZUKAsk<IUnknown>(ZUKSketchDataToolbox::GetSketchOnGeometry, element);
    // S_FALSE is kept for two known sketches that differ; if either cannot be found, the answer is
    // a failure.
    if (!active || !own)
        return E_FAIL;
    return ZUKComCmp(active, own) ? S_OK : S_FALSE;
}

HRESULT ZUKSktEditorToolbox::BuildPath(IUnknown* element, ZUKPathElement*& out, const ZUKPathElement* context)
{
    return BuildPathInEditor(ZUKFrmEditor::GetCurrentEditor(), element, out, context);
}

HRESULT ZUKSktEditorToolbox::BuildPathInEditor(ZUKFrmEditor* editor, IUnknown* element, ZUKPathElement*& out,
                                               const ZUKPathElement* context)
{
    out = nullptr;
    if (!element)
        return E_UNEXPECTED;

    ZUKHandle<ZUKPathElement> path;
    const HRESULT result = BuildWholePath(editor ? &editor->GetUIActiveObject() : nullptr, *element, context, path);
    if (FAILED(result))
        return result;
    // The path is complete with its document up to here; callers get it without.
    RemoveDocumentFromPath(*path);
    out = path.Detach();
    return result;
}

int ZUKSktEditorToolbox::RemoveDocumentFromPath(ZUKPathElement& path)
{
    // Only the first element is examined; a document further down would stay.
    const bool hasDocument = ZUKSysDynamicCast<ZUKDocument>(path[0]) != nullptr;
    if (hasDocument)
        path.RemoveElement(path[0]);
    return hasDocument ? 1 : 0;
}

HRESULT ZUKSktEditorToolbox::PutElemInSO(IUnknown* element, int sets, AddRemove mode)
{
    return PutElemInEditorSO(ZUKFrmEditor::GetCurrentEditor(), element, sets, mode);
}

HRESULT ZUKSktEditorToolbox::PutElemInEditorSO(ZUKFrmEditor* editor, IUnknown* element, int sets, AddRemove mode)
{
    if (!editor || !element)
        return E_INVALIDARG;
    ZUKHandle<ZUKPathElement> path;
    // Stricter than PutElemsInEditorSO: a success code other than S_OK also ends the call before
    // any set is touched.
    if (const HRESULT result = BuildPathInEditor(editor, element, *path.Out()); result != S_OK)
        return result;

    for (ZUKSelectionSet* set : ChosenSets(*editor, sets))
        Put(*set, path, mode, true);
    return S_OK;
}

HRESULT ZUKSktEditorToolbox::PutElemsInSO(const ZUKListValZUKBaseUnknown_var& elements, int sets, AddRemove mode)
{
    return PutElemsInEditorSO(ZUKFrmEditor::GetCurrentEditor(), elements, sets, mode);
}

HRESULT ZUKSktEditorToolbox::PutElemsInEditorSO(ZUKFrmEditor* editor, const ZUKListValZUKBaseUnknown_var& elements,
                                                int sets, AddRemove mode)
{
    if (!editor || sets == 0 || elements.IsEmpty())
        return E_FAIL;

    ZUKSO paths;
    for (IUnknown* element : elements)
    {
        // An element whose path cannot be built is skipped and the others go on, so the final S_OK
        // does not prove that every element was put in.
        if (ZUKHandle<ZUKPathElement> path; SUCCEEDED(BuildPathInEditor(editor, element, *path.Out())))
            paths.AddElement(path);
    }

    for (ZUKSelectionSet* set : ChosenSets(*editor, sets))
    {
        const bool isSelection = set == editor->GetCSO();
        // Additions to the selection go in as one group through AddSO. Other changes go path by
        // path: removals from the selection notify each time, while the highlight and preselection
        // sets are changed without notification. EndBatch follows once per set.
        if (isSelection && mode == AddRemove::Add)
        {
            set->AddSO(paths);
            continue;
        }
        for (int index = 0; index < paths.GetSize(); ++index)
            Put(*set, paths.GetPath(index), mode, isSelection);
        set->EndBatch();
    }
    return S_OK;
}

HRESULT ZUKSktEditorToolbox::EmptySO()
{
    return EmptyEditorSO(ZUKFrmEditor::GetCurrentEditor());
}

HRESULT ZUKSktEditorToolbox::EmptyEditorSO(ZUKFrmEditor* editor)
{
    if (!editor)
        return E_UNEXPECTED;
    editor->GetHSO()->Empty();
    editor->GetPSO()->Empty();
    editor->GetCSO()->Empty();
    return S_OK;
}

HRESULT ZUKSktEditorToolbox::ChangePickMode(ZUKBaseUnknown* element, ZUKPickMode mode)
{
    if (!element)
        return E_INVALIDARG;
    const auto events = ZUKQuery<ZUKIModelEvents>(element);
    if (!events)
        return E_NOINTERFACE;

    // An element without visual properties has nothing to change, and still counts as a success.
    if (const auto properties = ZUKQuery<ZUKIVisProperties>(element))
    {
        ZUKVisPropertiesValues values;
        values.SetPickAttr(mode);
        properties->SetPropertiesAtt(values, ZUKVisPropertyType::Pick);
        // Sent after the attribute is set, so that a listener reading the properties finds the new
        // mode.
        events->Dispatch(ZUKModifyVisProperties(properties, ZUKVisPropertyType::Pick, values));
    }
    return S_OK;
}

HRESULT ZUKSktEditorToolbox::ChangeXORMode(IUnknown* element, ZUKVisDrawMode mode)
{
    if (!element)
        return E_INVALIDARG;
    const auto events = ZUKQuery<ZUKIModelEvents>(element);
    if (!events)
        return E_NOINTERFACE;

    // The mode travels only in the event; unlike in ChangePickMode, no property of the element is
    // set here.
    events->Dispatch(ZUKModifyDrawMode(events, mode));
    ZUKVisManager::GetVisManager()->Commit();
    return S_OK;
}
