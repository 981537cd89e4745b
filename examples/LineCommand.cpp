// A creation command of your own, and just enough of an application to run it. docs/commands.md walks through it.
#include <ZUKComBaseSmartGeom.h>
#include <ZUKSketchingAssistant.h>
#include <ZUKSktAssistantLine.h>

#include <dialog/standin/Editor.h>
#include <sketch/standin/Sketch.h>
#include <view/standin/Pointer.h>

#include <cstdio>

// Draws a line with two clicks. One state per end follows the pointer while its assistant only
// prevaluates, and moves on when that assistant valuates.
class LineCommand : public ZUKComBaseSmartGeom
{
public:
    LineCommand()
        : ZUKComBaseSmartGeom("Line", 0, ZUKCommandMode::Exclusive, /*removeDecoders=*/1, /*undoAtInterrupt=*/1)
    {
        // Both assistants work on the same line. The numbers agree with GetGripPointIndex, which
        // answers 1 before the first click and 2 after it.
        _Start->SetCurrentElem(_Line, 1);
        _End->SetCurrentElem(_Line, 2);
    }

    // The shape and its parameters hold each other until this call.
    ~LineCommand() override { _Start->InitializeAcquisition(); }

private:
    void BuildSpecificGraph() override
    {
        const ZUKDialogState* start = AddDialogState({_Start});
        const ZUKDialogState* end = AddDialogState({_End});
        const auto follow = [this] { RubberElem(); };
        // Looping back to the same state lets the rubber band be redrawn for every prevaluation
        // without ending the step.
        AddTransition(
            {.from = start, .to = start, .condition = IsLastSktAssistantPrevaluation(_Start), .action = follow});
        AddTransition({.from = start, .to = end, .condition = IsLastSktAssistantValuation(_Start), .action = [this] {
                           Click();
                       }});
        AddTransition({.from = end, .to = end, .condition = IsLastSktAssistantPrevaluation(_End), .action = follow});
        // No target state is named here: the second valuation is the last step of the graph.
        AddTransition({.from = end, .condition = IsLastSktAssistantValuation(_End), .action = [this] { Click(); }});
    }

    void Click()
    {
        // The count is tested before it is raised, so the first click passes null and the second
        // passes the command itself.
        SetGripPoint(_Clicks == 1 ? this : nullptr);
        ++_Clicks;
    }

    int GetAgents(ZUKListPtrZUKDialogAgent& agents) override
    {
        agents = {_Start, _End};
        return 0;
    }

    ZUKISktSmartGeometry* GetSmartGeometry() override { return _Line; }
    ZUKISketchingElement* GetSketchingElement() override { return _Line; }
    HRESULT GetInitStatus() override { return S_OK; }
    int GetGripPointIndex() override { return _Clicks + 1; }
    unsigned char IsNewPointRequired(int) override { return 0; }
    ZUKListValZUKBaseUnknown_var* GetCreatedElements() override { return &_Created; }
    // True only after the second click, when both ends are placed.
    unsigned char HasCreatedElements() override { return _Clicks == 2; }

    ZUKHandle<ZUKSktAssistantLine> _Line = ZUKNew<ZUKSktAssistantLine>();
    ZUKHandle<ZUKSketchingAssistant> _Start = ZUKNew<ZUKSketchingAssistant>("Start");
    ZUKHandle<ZUKSketchingAssistant> _End = ZUKNew<ZUKSketchingAssistant>("End");
    ZUKListValZUKBaseUnknown_var _Created;
    int _Clicks = 0;
};

int main()
{
    using namespace plexor;
    const auto sketch = ZUKNew<Sketch>();
    // 1000 by 1000 pixels at 4 pixels per millimetre, the same window as the host application
    // uses.
    const auto viewer = ZUKNew<ZUK3DViewer>(ZUKSupport(1000, 1000, 4));
    const auto editor = ZUKNew<Editor>(*sketch, *viewer, ZUKMathTransformation());
    const auto pointer = ZUKNew<Pointer>(editor, *viewer, *sketch, sketch->GetPlane());

    editor->Start(ZUKNew<LineCommand>());
    pointer->Click({10, 20});
    // It rises 0.4 over a length of 50, about half a degree, which the assistant should snap to
    // level.
    pointer->Click({60, 20.4}); // not quite level

    const auto& constraints = sketch->GetConstraints();
    // The size is tested first, so front() is never called on an empty list.
    const bool horizontal = constraints.size() == 1 && constraints.front()->GetType() == ZUK2DCstType::Horizontal;
    std::puts(horizontal ? "The line came out horizontal." : "The line is not constrained.");
    return horizontal ? 0 : 1;
}
