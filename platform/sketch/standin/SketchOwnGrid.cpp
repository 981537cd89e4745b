/*
 * Presents the grid stored in a sketch as ZUKISketchGridSettings, with HasOwnGrid as the condition
 * for answering that interface. Positions and directions are kept in the coordinates of the
 * sketch's plane and converted to space on request, while spacings and graduations are passed on
 * unchanged.
 */
#include "sketch/standin/SketchExtension.h"

using namespace plexor;

namespace
{

int HasOwnGrid(IUnknown* object)
{
    const auto* sketch = ZUKSysDynamicCast<Sketch>(object);
    return sketch && sketch->GetOwnGrid();
}

class SketchOwnGrid : public ZUKISketchGridSettings
{
    ZUK_CODE_EXTENSION(SketchOwnGrid, ZUKBaseUnknown, "Sketch");

public:
    HRESULT GetGridType(ZUKSketchGridType* type) override
    {
        // The list of points alone decides the type, so a grid without listed points counts as
        // regular.
        Store(type, GetGrid().points.empty() ? ZUKSketchGridType::Regular : ZUKSketchGridType::ListedPoints);
        return S_OK;
    }

    HRESULT GetOrigin(ZUKMathPoint& origin) override
    {
        origin = GetPlane().EvalPoint(GetGrid().origin);
        return S_OK;
    }

    HRESULT GetHDirection(ZUKMathVector& direction) override
    {
        direction = ToSpace(GetGrid().hDirection);
        return S_OK;
    }

    HRESULT GetVDirection(ZUKMathVector& direction) override
    {
        direction = ToSpace(GetGrid().vDirection);
        return S_OK;
    }

    HRESULT GetGridPoints(ZUKListValZUKMathPoint& points) override
    {
        // Emptied first, so a regular grid yields an empty list and still S_OK.
        points.RemoveAll();
        for (const Vec2 point : GetGrid().points)
            points.Append(GetPlane().EvalPoint(point));
        return S_OK;
    }

    double GetHSpacing() override { return GetGrid().hSpacing; }
    int GetHGraduations() override { return GetGrid().hGraduations; }
    double GetVSpacing() override { return GetGrid().vSpacing; }
    int GetVGraduations() override { return GetGrid().vGraduations; }

private:
    /// Somebody may still hold this interface after the sketch has given its grid up.
    const SketchGrid& GetGrid()
    {
        // Static, because the method returns a reference that must outlive the call.
        static const SketchGrid standard;
        const std::optional<SketchGrid>& grid = SketchOf(this).GetOwnGrid();
        return grid ? *grid : standard;
    }

    const ZUKMathPlane& GetPlane() { return SketchOf(this).GetPlane(); }
    // Only the plane's two directions enter, not its origin, because a direction must not shift
    // with the plane: (0, 1) gives the second direction itself.
    Vec3 ToSpace(Vec2 v) { return v.x() * GetPlane().GetFirstDirection() + v.y() * GetPlane().GetSecondDirection(); }
};

} // namespace

ZUK_IMPLEMENTS_IF(SketchOwnGrid, ZUKISketchGridSettings, HasOwnGrid);
