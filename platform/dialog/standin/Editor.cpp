#include "dialog/standin/Editor.h"

#include "sketch/standin/Sketch.h"
#include "widgets/standin/ToolsPalette.h"

#include <ZUKCleaner.h>
#include <ZUKDocument.h>
#include <ZUKISO.h>
#include <ZUKViewer.h>

using namespace plexor;

namespace
{

Editor* currentEditor = nullptr;

} // namespace

ZUKFrmEditor* ZUKFrmEditor::GetCurrentEditor()
{
    return currentEditor;
}

ZUKFrmLayout* ZUKFrmLayout::GetCurrentLayout()
{
    static ZUKFrmLayout layout;
    return &layout;
}

ZUKFrmWindow* ZUKFrmLayout::GetCurrentWindow() const
{
    return currentEditor ? &currentEditor->GetWindow() : nullptr;
}

Editor::Editor(Sketch& sketch, ZUK3DViewer& viewer, const ZUKMathTransformation& placement)
    : ZUKFrmEditor(nullptr, "Editor"),
      _Sketch(&sketch),
      _Viewer(&viewer),
      _Window(&viewer),
      _Placement(placement),
      _ISO(ZUKNew<ZUKISO>()),
      _Palette(ZUKNew<ToolsPalette>(this))
{
    _UIActive.AddChildElement(ZUKNew<ZUKDocument>());
    _UIActive.AddChildElement(&sketch);
    _ISO->AddViewer(&viewer);
    SetCurrent(this);
}

Editor::~Editor()
{
    Stop();
    if (currentEditor == this)
        SetCurrent(nullptr);
}

void Editor::SetCurrent(Editor* editor)
{
    currentEditor = editor;
}

void Editor::Start(ZUKHandle<ZUKStateCommand> command)
{
    Stop();
    _Sketch->GetJournal().Begin();
    _Command = command;
    command.Detach()->Start(); // it gives that reference to the cleaner when it stops
    EndTransaction();
}

void Editor::Stop(ZUKStateCancelNotification::Type why)
{
    if (_Command)
        _Command->Stop(why);
    EndTransaction();
}

ZUKCommand* Editor::GetActivatedCommand() const
{
    return _Command;
}

void Editor::ShowAgent(ZUKDialogAgent& agent)
{
    _ISO->AddElement(&agent);
    _SDO.AddElement(agent);
    _Palette->Show(agent);
}

void Editor::RefreshAgent(ZUKDialogAgent& agent)
{
    _ISO->UpdateElement(&agent);
    _Palette->Refresh(agent);
}

void Editor::HideAgent(ZUKDialogAgent& agent)
{
    _Menu.Reset();
    _Palette->Hide(agent);
    _SDO.RemoveElement(agent);
    _ISO->RemoveElement(&agent);
}

ZUKDlgContextualMenu& Editor::OpenMenu(ZUKCommand& pointer)
{
    auto menu = ZUKNew<ZUKDlgContextualMenu>(this);
    pointer.SendNotification(this, ZUKNew<ZUKContext>(menu.Get()));
    _Menu = std::move(menu);
    return *_Menu;
}

ZUKNotifPropagationMode Editor::AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    _Menu.Reset();
    if (_Command)
        sender->SendNotification(_Command, notification);
    EndTransaction();
    return ZUKNotifPropagationMode::DontTransmitToFather;
}

void Editor::EndTransaction()
{
    if (_Command && !_Command->IsRunning())
    {
        if (_Command->IsUndoRequested())
            _Sketch->GetJournal().Undo();
        else
            _Sketch->GetJournal().Commit();
        _Command.Reset();
    }
    ZUKCleaner::EndTransaction();
}
