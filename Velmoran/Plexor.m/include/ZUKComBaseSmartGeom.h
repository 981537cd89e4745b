#pragma once

#include <ZUKMathVector.h>
#include <ZUKStateCommand.h>

class ZUKISketchingElement;
class ZUKISktSmartGeometry;
class ZUKSketchingAssistant;

/// The value of the environment variable SKETCHER_END_POINTS at load, or null. When it is set, a click at a free
/// position never makes a model point.
extern ZUK_EXPORT const char* g_ZUKSketchEndPoints;

/// The base of every command that draws a shape in a sketch. The subclass owns the shape and its pick agents and
/// builds the state graph, out of the conditions and actions offered here; this class fixes the grip points, commits
/// the shape when the command ends, and has it undone when the command is interrupted.
class ZUK_EXPORT ZUKComBaseSmartGeom : public ZUKStateCommand
{
    ZUK_CLASS(ZUKComBaseSmartGeom, ZUKStateCommand);

public:
    /// With `removeDecoders` 1, `Cancel` takes the decoders off the agents. With `undoAtInterrupt` 1, an interruption
    /// undoes the command; otherwise it commits the shape like a normal end.
    ZUKComBaseSmartGeom(const ZUKString& name, ZUKDlgEngBehavior behavior, ZUKCommandMode mode,
                        unsigned char removeDecoders, unsigned char undoAtInterrupt);
    ~ZUKComBaseSmartGeom() override;

    ZUKStatusChangeRC Activate(ZUKCommand* from, ZUKNotification* notification) override;
    ZUKStatusChangeRC Cancel(ZUKCommand* from, ZUKNotification* notification) override;
    ZUKString GetResourceFilename(int level) override;
    ZUKString GetResourceClass(int level) override;
    int IsOtherResourceFile(int level) override;
    void BuildGraph() override;

    /// Conditions that hold when that agent was the last to be modified, by a pointer move or by a click. They live
    /// as long as the command.
    ZUKStateCondition* IsLastSktAssistantPrevaluation(ZUKCommand* agent, ZUKNotification* notification = nullptr);
    ZUKStateCondition* IsLastSktAssistantValuation(ZUKCommand* agent, ZUKNotification* notification = nullptr);

    /// The same tests on whichever pick agent was modified last.
    unsigned char OnPrevaluation(void* unused = nullptr);
    unsigned char OnValuation(void* unused = nullptr);
    /// Whether that agent has its output and every parameter of the shape was typed.
    unsigned char ParamsValuated(void* unused = nullptr);

    /// The action of a pointer move: the pending geometry follows. Always 1.
    unsigned char RubberElem(void* unused = nullptr);
    /// The action of a click: fixes the grip point, on the model point under it if there is one, and creates or
    /// registers the constraints detected there. Any `lastPoint` but null says that the shape is complete. Always 1.
    unsigned char SetGripPoint(void* lastPoint = nullptr);

protected:
    /// Two faces of the shape being drawn; no reference is added.
    virtual ZUKISktSmartGeometry* GetSmartGeometry() = 0;
    virtual ZUKISketchingElement* GetSketchingElement() = 0;
    virtual void BuildSpecificGraph() = 0;

    /// Runs when the command starts.
    virtual ZUKStatusChangeRC Activate2(ZUKCommand* from, ZUKNotification* notification);
    /// When the command ends and is not undone, `Cancel2` runs after the commit, and `AutoDimCst` last of all.
    virtual ZUKStatusChangeRC Cancel2(ZUKCommand* from, ZUKNotification* notification);
    virtual ZUKStatusChangeRC AutoDimCst(ZUKCommand* from, ZUKNotification* notification);

    /// 1 when a click at a free position is to make a model point for that grip point.
    virtual unsigned char IsNewPointRequired(int gripPointIndex) = 0;
    virtual int GetGripPointIndex() = 0;
    /// Appends the command's agents; 0 on success.
    virtual int GetAgents(ZUKListPtrZUKDialogAgent& agents) = 0;
    /// A failure keeps the command from starting.
    virtual HRESULT GetInitStatus() = 0;
    /// The list that collects every model element made by the command; may be null.
    virtual ZUKListValZUKBaseUnknown_var* GetCreatedElements() = 0;
    /// Whether there is a shape to commit.
    virtual unsigned char HasCreatedElements() = 0;
    virtual unsigned char IsUndoAtInterruptNecessary() const;

private:
    ZUKSketchingAssistant* GetLastAssistant();
    ZUKSketchingAssistant* GetActingAssistant(ZUKMathPoint2D& position);
    void Report(const char* message);

    void KeepPending(const ZUKListValZUKBaseUnknown_var& elements);
    void FixGripPoint(ZUKSketchingAssistant& agent, const ZUKMathPoint2D& position);
    void MakePointIfRequired(const ZUKMathPoint2D& position);

    bool MustUndo(ZUKStateCancelNotification::Type why) const;
    void Abandon(ZUKStateCancelNotification::Type why);
    ZUKStatusChangeRC Finish(ZUKCommand* from, ZUKNotification* notification);
    void CommitShape();
    void CreateDimensions();
    void RefreshSketch(bool withDimensions);
    ZUKListPtrZUKDialogAgent ListAgents();

    const bool _RemoveDecoders;
    const bool _UndoAtInterrupt;
    bool _ReusedPoint = false; ///< a grip point was fixed on an existing model point
    std::vector<ZUKHandle<ZUKStateCondition>> _Conditions;
};
