#pragma once

#include <QVDLine2D.h>

/// A line of a sketch.
class ZUK_EXPORT ZUKI2DLine : public QVDLine2D
{
    ZUK_INTERFACE(ZUKI2DLine, QVDLine2D);

public:
    /// Keeps the range of parameters. The direction may have any length but 0.
    virtual HRESULT SetLineData(const double origin[2], const double direction[2]) = 0;
};

using ZUKI2DLine_var = ZUKHandle<ZUKI2DLine>;
