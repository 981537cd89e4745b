#pragma once

#include <ZUKBasics.h>

class ZUKViewer;

/// A window of the application.
class ZUK_EXPORT ZUKFrmWindow
{
public:
    explicit ZUKFrmWindow(ZUKViewer* viewer) : _Viewer(viewer) {}

    /// Not counted; may be null.
    ZUKViewer* GetViewer() const { return _Viewer; }

private:
    ZUKViewer* _Viewer;
};

/// The application's windows.
class ZUK_EXPORT ZUKFrmLayout
{
public:
    /// Never null.
    static ZUKFrmLayout* GetCurrentLayout();

    /// That of the current editor; null without one.
    ZUKFrmWindow* GetCurrentWindow() const;
};
