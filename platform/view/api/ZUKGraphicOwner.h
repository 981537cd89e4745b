#pragma once

#include <memory>
#include <utility>

struct ZUKGraphicDestroyer
{
    template <class Graphic>
    void operator()(Graphic* graphic) const
    {
        graphic->Destroy();
    }
};

/// Owns a representation or a primitive, and destroys it unless it is handed over first.
template <class Graphic>
using ZUKGraphicOwner = std::unique_ptr<Graphic, ZUKGraphicDestroyer>;

template <class Graphic, class... Arguments>
ZUKGraphicOwner<Graphic> ZUKNewGraphic(Arguments&&... arguments)
{
    return ZUKGraphicOwner<Graphic>(new Graphic(std::forward<Arguments>(arguments)...));
}
