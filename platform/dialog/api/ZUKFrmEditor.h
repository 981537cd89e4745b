#pragma once

#include <ZUKCommand.h>
#include <ZUKMathTransformation.h>
#include <ZUKSelectionSet.h>

class ZUKISO;

/// The objects that an editor's tools palette shows: the agents of the current state. It holds no references.
class ZUK_EXPORT ZUKSDO
{
public:
    int GetSize() const { return _Objects.Size(); }
    /// Counts from 1; null for a position out of range.
    ZUKBaseUnknown* GetElement(int position) const
    {
        return position >= 1 && position <= GetSize() ? _Objects[position] : nullptr;
    }

    void AddElement(ZUKBaseUnknown& object) { _Objects.Append(&object); }
    void RemoveElement(ZUKBaseUnknown& object) { _Objects.RemoveValue(&object); }

private:
    ZUKListPtrZUKBaseUnknown _Objects;
};

/// Edits one document: it knows what is being edited and selected, and runs one command at a time. A notification
/// that climbs to it goes to that command, as one transaction. No getter adds a reference or answers null.
class ZUK_EXPORT ZUKFrmEditor : public ZUKCommand
{
    ZUK_CLASS(ZUKFrmEditor, ZUKCommand);

public:
    /// Null when no document is open.
    static ZUKFrmEditor* GetCurrentEditor();

    /// From the document to the object being edited. It may be empty.
    virtual const ZUKPathElement& GetUIActiveObject() const = 0;
    /// Places the object being edited in the viewer's space.
    virtual const ZUKMathTransformation& GetTransformation() const = 0;
    virtual const ZUKCommandSelector& GetCommandSelector() const = 0;

    virtual ZUKCSO* GetCSO() = 0;
    virtual ZUKHSO* GetHSO() = 0;
    virtual ZUKPSO* GetPSO() = 0;
    virtual ZUKISO* GetISO() = 0;
    virtual ZUKSDO* GetSDO() = 0;

protected:
    using ZUKCommand::ZUKCommand;
};
