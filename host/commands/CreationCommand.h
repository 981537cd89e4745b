#pragma once

#include "commands/Tool.h"

#include <ZUKComBaseSmartGeom.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktSmartGeometry.h>
#include <ZUKSketchingAssistant.h>

namespace plexor
{

/// Draws one shape with any tool of the table. Each click has a state and a pick agent of its own, and all the
/// agents work on the same shape:
///
///       move: RubberElem          move: RubberElem
///          ┌─────┐                   ┌─────┐
///          ▼     │      click:       ▼     │      click:
///        [ first click ] ─────────▶ [ last click ] ─────────▶ end: the base class commits the shape
///                      SetGripPoint              SetGripPoint
///
/// A typed value or a menu choice counts as a move, or as a click once it leaves the point no freedom.
class CreationCommand : public ZUKComBaseSmartGeom
{
public:
    CreationCommand(const Tool& tool, ToolOptions options);
    ~CreationCommand() override;

protected:
    void BuildSpecificGraph() override;
    ZUKStatusChangeRC Cancel2(ZUKCommand* from, ZUKNotification* notification) override;

    ZUKISktSmartGeometry* GetSmartGeometry() override { return _Geometry; }
    ZUKISketchingElement* GetSketchingElement() override { return _Element; }
    HRESULT GetInitStatus() override { return _Geometry && _Element ? S_OK : E_FAIL; }
    int GetAgents(ZUKListPtrZUKDialogAgent& agents) override;
    int GetGripPointIndex() override { return _Tool.clicks[_ClickCount].gripPoint; }
    unsigned char IsNewPointRequired(int) override { return _Tool.clicks[_ClickCount].newPoint; }
    ZUKListValZUKBaseUnknown_var* GetCreatedElements() override { return &_Created; }
    unsigned char HasCreatedElements() override { return _Complete; }

private:
    bool Holds(Shortcut shortcut);
    bool IsSectorTyped();
    void FixGripPoint(bool last);
    ZUKI2DCurve_var FindCreatedCurve() const;
    void JoinToPrevious(ZUKI2DCurve& curve);

    const Tool& _Tool;
    ToolOptions _Options;
    ZUKHandle<ZUKISktSmartGeometry> _Geometry;
    ZUKHandle<ZUKISketchingElement> _Element;
    std::vector<ZUKHandle<ZUKSketchingAssistant>> _Agents; ///< one for each click
    ZUKListValZUKBaseUnknown_var _Created;
    std::size_t _ClickCount = 0; ///< of the clicks that are over; the last is not counted
    bool _Complete = false;
};

} // namespace plexor
