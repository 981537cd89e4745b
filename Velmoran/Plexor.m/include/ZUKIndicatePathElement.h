#pragma once

#include <ZUKMathPlane.h>
#include <ZUKPathElementAgent.h>

class ZUKNotifSenderDecorator;

/// A path-element agent that also finds the point indicated in the plane of the active sketch, and keeps the points
/// that were clicked for undo and redo. A pick on the 3D background gives the transient geometry that stands for it.
class ZUK_EXPORT ZUKIndicatePathElement : public ZUKPathElementAgent
{
    ZUK_CLASS(ZUKIndicatePathElement, ZUKPathElementAgent);

public:
    /// What the agent takes as its value.
    enum class Behavior
    {
        Path = 0,
        PathOrPoint = 1, ///< the point where nothing is picked
        Point = 2
    };

    ZUKIndicatePathElement(const ZUKString& name, const char* typeName, ZUKDlgEngBehavior behavior = 0);
    ~ZUKIndicatePathElement() override;

    void SetMode(Behavior mode) { _Mode = mode; }
    /// Another plane than the active sketch's, before the editor's transformation.
    void SetPlane(const ZUKMathPlane& plane);

    /// The point being indicated, or else the one stored: in the plane's coordinates, and in space.
    void Get2DCoord(double out[2]) const;
    void GetCoord(double out[3]) const;

    void* UndoValue() override;
    void* RedoValue() override;
    void ResetValue() override;
    void* DecodeNotification(ZUKCommand* sender, ZUKNotification* notification) override;
    void InitializeValue() override;
    void StoreValue() override;

    /// These concern the path: they do nothing, or answer null, while the value is a point.
    void PutIntoPSO() override;
    int UpdatePSO() override;
    void RemoveFromPSO() override;
    void PutIntoHSO() override;
    void RemoveFromHSO() override;
    ZUKPathElement* GetValue() override;
    ZUKBaseUnknown* GetElementValue() override;
    const char* GetValueType() override;

    /// Null unless the agent gathers several paths.
    ZUKSO* GetListOfValues() override;

private:
    bool TakesPaths() const { return _Mode != Behavior::Point; }
    bool TakesPoints() const { return _Mode != Behavior::Path; }
    bool HasPathValue() const;
    bool IsIndicating() const;

    bool DecodePoint(ZUKCommand& sender, ZUKNotification& notification);
    void* DecodePath(ZUKCommand& sender, ZUKNotification& notification);
    void* StepThroughHistory(int step, void* pathValue);

    Behavior _Mode = Behavior::Path;
    ZUKMathPlane _SketchPlane;
    ZUKMathPlane _WorldPlane; ///< the same, in the viewer's space

    ZUKMathPoint2D _Indication2D; ///< of the last decoding
    ZUKMathPoint2D _Point2D;      ///< the stored point
    ZUKMathPoint _Point3D;
    ZUKListValZUKMathPoint _History; ///< oldest first
    int _HistoryIndex = 0;           ///< the position of the stored point in the history

    ZUKHandle<ZUKPathElement> _SketchPath;
    bool _HasTransientFactory = false;
    ZUKHandle<ZUKNotifSenderDecorator> _Decorator; ///< made on first need
};
