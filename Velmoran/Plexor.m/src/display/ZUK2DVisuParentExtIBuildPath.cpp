/*
 * Builds the path by which an element of a sketch is picked, in two ways. With a context, the
 * toolbox does the whole work. Without one, the path is obtained from the father through
 * ZUKIPathAccess and this element is appended, so a father with this same extension asks its own
 * father first.
 */
#include "Assertions.h"

#include <ZUKIBuildPath.h>
#include <ZUKIPathAccess.h>
#include <ZUKISpecObject.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

/// The picking path of an element of a sketch: that of its parent feature, then the element.
class ZUK2DVisuParentExtIBuildPath : public ZUKIBuildPath, public ZUKIPathAccess
{
    ZUK_CODE_EXTENSION(ZUK2DVisuParentExtIBuildPath, ZUKBaseUnknown, "2DGeometry", "ConstraintVYR", "ImportedGeomSet",
                       "2DFixTogether");

public:
    HRESULT GetElementPath(const ZUKPathElement* context, ZUKPathElement*& path) override;
    ZUKHandle<ZUKPathElement> GetElementPath() override;
};

ZUK_IMPLEMENTS(ZUK2DVisuParentExtIBuildPath, ZUKIBuildPath);
ZUK_IMPLEMENTS(ZUK2DVisuParentExtIBuildPath, ZUKIPathAccess);

HRESULT ZUK2DVisuParentExtIBuildPath::GetElementPath(const ZUKPathElement* context, ZUKPathElement*& path)
{
    return ZUKSktEditorToolbox::BuildPath(GetImpl(), path, context);
}

ZUKHandle<ZUKPathElement> ZUK2DVisuParentExtIBuildPath::GetElementPath()
{
    const auto feature = ZUKQuery<ZUKISpecObject>(this);
    if (!feature)
    {
        AssertOnHandle();
        return nullptr;
    }
    const ZUKISpecObject_var father = feature->GetFather();
    // An element with no father starts the path itself, which also ends the recursion.
    if (!father)
        return ZUKNew<ZUKPathElement>(GetImpl());

    const auto access = ZUKQuery<ZUKIPathAccess>(father);
    if (!access)
    {
        AssertFailed("no ZUKIPathAccess");
        return nullptr;
    }
    ZUKHandle<ZUKPathElement> path = access->GetElementPath();
    // The father's path can be null; it is then returned as it is.
    if (path)
        path->AddChildElement(this);
    return path;
}
