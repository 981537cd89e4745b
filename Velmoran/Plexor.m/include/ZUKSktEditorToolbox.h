#pragma once

#include <ZUKIVisProperties.h>
#include <ZUKList.h>
#include <ZUKModelNotifications.h>

class ZUKFrmEditor;
class ZUKPathElement;

/// Short ways to what every command needs of an editor. Each operation without an editor argument is its twin on
/// the current editor; no editor is a failure.
class ZUK_EXPORT ZUKSktEditorToolbox
{
public:
    /// The editor's sets, to be combined with `|`.
    enum Set
    {
        PreselectionSet = 1,
        HighlightSet = 2,
        SelectionSet = 4
    };

    enum class AddRemove
    {
        Add = 0,
        Remove = 1
    };

    /// An interface of the sketch being edited: its factories, its operators, its grid.
    static HRESULT GetActiveSketchForm(const IID& iid, IUnknown** out);
    static HRESULT GetEditorActiveSketchForm(ZUKFrmEditor* editor, const IID& iid, IUnknown** out);

    /// An interface of the object being edited, whatever it is.
    static HRESULT GetUIActiveObject(const IID& iid, IUnknown** out);
    static HRESULT GetEditorUIActiveObject(ZUKFrmEditor* editor, const IID& iid, IUnknown** out);
    /// The object being edited, or else its nearest ancestor that answers.
    static HRESULT GetFirstElementInUIActivePath(ZUKFrmEditor* editor, const IID& iid, IUnknown** out);

    /// `S_OK` for an element of the sketch being edited, `S_FALSE` for one of another sketch.
    static HRESULT IsFatherSketchActive(IUnknown* element);
    static HRESULT IsFatherSketchActiveInEditor(ZUKFrmEditor* editor, IUnknown* element);

    /// The path from below the document down to the element, with a reference. The context chooses among the
    /// element's instances; by default it is the path of the object being edited.
    static HRESULT BuildPath(IUnknown* element, ZUKPathElement*& out, const ZUKPathElement* context = nullptr);
    static HRESULT BuildPathInEditor(ZUKFrmEditor* editor, IUnknown* element, ZUKPathElement*& out,
                                     const ZUKPathElement* context = nullptr);
    /// 1 when the path began with a document, else 0.
    static int RemoveDocumentFromPath(ZUKPathElement& path);

    static HRESULT PutElemInSO(IUnknown* element, int sets, AddRemove mode);
    static HRESULT PutElemInEditorSO(ZUKFrmEditor* editor, IUnknown* element, int sets, AddRemove mode);
    /// Skips the elements that have no path. Each set notifies once, except the selection on removal.
    static HRESULT PutElemsInSO(const ZUKListValZUKBaseUnknown_var& elements, int sets, AddRemove mode);
    static HRESULT PutElemsInEditorSO(ZUKFrmEditor* editor, const ZUKListValZUKBaseUnknown_var& elements, int sets,
                                      AddRemove mode);
    /// Empties all three sets.
    static HRESULT EmptySO();
    static HRESULT EmptyEditorSO(ZUKFrmEditor* editor);

    /// An element without visual properties is left alone.
    static HRESULT ChangePickMode(ZUKBaseUnknown* element, ZUKPickMode mode);
    static HRESULT ChangeXORMode(IUnknown* element, ZUKVisDrawMode mode);
};
