#include <ZUKIBuildPath.h>
#include <ZUKIPathAccess.h>

namespace plexor
{

/// A sketch stands directly under its document, unless the context says otherwise.
class SketchExtIBuildPath : public ZUKIBuildPath, public ZUKIPathAccess
{
    ZUK_CODE_EXTENSION(SketchExtIBuildPath, ZUKBaseUnknown, "Sketch");

public:
    ZUKHandle<ZUKPathElement> GetElementPath() override { return ZUKNew<ZUKPathElement>(GetImpl()); }

    HRESULT GetElementPath(const ZUKPathElement* context, ZUKPathElement*& path) override
    {
        auto built = ZUKNew<ZUKPathElement>();
        if (context && context->FindElement(GetImpl()))
        {
            for (int index = 0; !IsEqual((*context)[index]); ++index)
                built->AddChildElement((*context)[index]);
        }
        built->AddChildElement(this);
        path = built.Detach();
        return S_OK;
    }
};

ZUK_IMPLEMENTS(SketchExtIBuildPath, ZUKIBuildPath);
ZUK_IMPLEMENTS(SketchExtIBuildPath, ZUKIPathAccess);

} // namespace plexor
