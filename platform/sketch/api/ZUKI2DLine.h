#pragma once

#include <QVDLine2D.h>

/// A line of a sketch.
class ZUK_EXPORT ZUKI2DLine : public QVDLine2D
{
    ZUK_INTERFACE(ZUKI2DLine, QVDLine2D);
};

using ZUKI2DLine_var = ZUKHandle<ZUKI2DLine>;
