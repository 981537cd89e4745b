#pragma once

#include <ZUKBaseUnknown.h>

#include <vector>

class ZUK3DViewer;
class ZUKRender;

/// An editor's interactive set of objects: what is shown over the model without belonging to it.
/// It holds a reference on each member, and shows it through its ZUKI3DGeoVisu, if it has one.
class ZUK_EXPORT ZUKISO : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKISO, ZUKBaseUnknown);

public:
    ZUKISO() = default;
    ZUKISO(const ZUKISO&) = delete;
    ZUKISO& operator=(const ZUKISO&) = delete;
    ~ZUKISO() override;

    /// Builds the object's representation. Adding a member again does nothing.
    void AddElement(ZUKBaseUnknown* object);
    /// Drops the representation of a member and builds a new one.
    void UpdateElement(ZUKBaseUnknown* object);
    /// Drops the representation of a member and lets it go.
    void RemoveElement(ZUKBaseUnknown* object);
    bool IsMember(const ZUKBaseUnknown* object) const;
    const std::vector<ZUKBaseUnknown_var>& GetMembers() const { return _Members; }

    /// The set holds no reference on its viewers.
    void AddViewer(ZUK3DViewer* viewer) { _Viewers.push_back(viewer); }
    const std::vector<ZUK3DViewer*>& Get3DViewers() const { return _Viewers; }

    /// Draws the members in the order in which they were added.
    void Draw(ZUKRender& render) const;

private:
    std::vector<ZUKBaseUnknown_var> _Members;
    std::vector<ZUK3DViewer*> _Viewers;
};
