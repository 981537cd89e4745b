#pragma once

#include <ZUKCommand.h>

class ZUKViewpoint;

/// A sender of pointer events that is bound to one viewpoint.
class ZUK_EXPORT ZUKIndicator : public ZUKCommand
{
    ZUK_CLASS(ZUKIndicator, ZUKCommand);

public:
    ZUKIndicator(ZUKCommand* father, ZUKString name, ZUKViewpoint* viewpoint = nullptr)
        : ZUKCommand(father, std::move(name)), _Viewpoint(viewpoint)
    {
    }

    /// Not counted.
    ZUKViewpoint* GetViewpoint() const { return _Viewpoint; }

private:
    ZUKViewpoint* _Viewpoint;
};

/// Something in a viewer that the pointer can point at, click and drag.
class ZUK_EXPORT ZUKManipulator : public ZUKIndicator
{
    ZUK_CLASS(ZUKManipulator, ZUKIndicator);

public:
    using ZUKIndicator::ZUKIndicator;

    /// For `SendObject`: a `ZUKSO` of the paths under the pointer, best first.
    static constexpr const char* PickAllUnder = "PickAllUnder";

    /// The class names of its notifications, for `AddAnalyseNotificationCB`.
    static constexpr const char* GetPreactivate() { return "ZUKPreactivate"; }
    static constexpr const char* GetEndPreactivate() { return "ZUKEndPreactivate"; }
    static constexpr const char* GetActivate() { return "ZUKActivate"; }
    static constexpr const char* GetEndActivate() { return "ZUKEndActivate"; }
    static constexpr const char* GetBeginManipulate() { return "ZUKBeginManipulate"; }
    static constexpr const char* GetManipulate() { return "ZUKManipulate"; }
    static constexpr const char* GetEndManipulate() { return "ZUKEndManipulate"; }
};
