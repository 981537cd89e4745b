#pragma once

#include <ZUKDlgMenu.h>
#include <ZUKFrmEditor.h>
#include <ZUKFrmLayout.h>
#include <ZUKStateCommand.h>

class ZUK3DViewer;

namespace plexor
{

class Sketch;
class ToolsPalette;

/// Edits one sketch in one window. The newest editor is the current one.
class ZUK_EXPORT Editor final : public ZUKFrmEditor, private ZUKCommandSelector
{
    ZUK_CLASS(Editor, ZUKFrmEditor);

public:
    Editor(Sketch& sketch, ZUK3DViewer& viewer, const ZUKMathTransformation& placement);
    ~Editor() override;

    /// Null leaves the application without a current editor.
    static void SetCurrent(Editor* editor);

    /// Interrupts the running command, then runs this one until it ends. The editor sees to its destruction.
    void Start(ZUKHandle<ZUKStateCommand> command);
    /// Stops the running command, if there is one.
    void Stop(ZUKStateCancelNotification::Type why = ZUKStateCancelNotification::Type::Interruption);
    ZUKCommand* GetActivatedCommand() const override;

    /// For the dialog engine: an agent is shown in the viewer and in the palette while its state lasts.
    void ShowAgent(ZUKDialogAgent& agent);
    void RefreshAgent(ZUKDialogAgent& agent);
    void HideAgent(ZUKDialogAgent& agent);

    ToolsPalette& GetPalette() const { return *_Palette; }
    /// Asks the running command for its contextual menu, on behalf of the pointer. The menu stays open until the next
    /// event, which may be the choice of one of its items, or until its agent leaves.
    ZUKDlgContextualMenu& OpenMenu(ZUKCommand& pointer);
    /// Null when none is.
    ZUKDlgContextualMenu* GetOpenMenu() const { return _Menu; }

    ZUKFrmWindow& GetWindow() { return _Window; }

    /// At first, the document and the sketch.
    void SetUIActiveObject(const ZUKPathElement& path) { _UIActive = path; }
    const ZUKPathElement& GetUIActiveObject() const override { return _UIActive; }
    const ZUKMathTransformation& GetTransformation() const override { return _Placement; }
    const ZUKCommandSelector& GetCommandSelector() const override { return *this; }

    ZUKCSO* GetCSO() override { return &_Selection; }
    ZUKHSO* GetHSO() override { return &_Highlight; }
    ZUKPSO* GetPSO() override { return &_Preselection; }
    ZUKISO* GetISO() override { return _ISO; }
    ZUKSDO* GetSDO() override { return &_SDO; }

protected:
    ZUKNotifPropagationMode AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    void EndTransaction();

    ZUKHandle<Sketch> _Sketch;
    ZUKHandle<ZUK3DViewer> _Viewer;
    ZUKFrmWindow _Window;
    ZUKMathTransformation _Placement;
    ZUKPathElement _UIActive;
    ZUKCSO _Selection;
    ZUKHSO _Highlight;
    ZUKPSO _Preselection;
    ZUKSDO _SDO;
    ZUKHandle<ZUKISO> _ISO;
    ZUKHandle<ToolsPalette> _Palette;
    ZUKHandle<ZUKStateCommand> _Command;
    ZUKHandle<ZUKDlgContextualMenu> _Menu;
};

} // namespace plexor
