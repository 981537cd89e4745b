#pragma once

#include <detail/AddNewNotification.h>

/// Tells the visualization that a geometry is to be added under a parent.
class ZUK_EXPORT ZUKSketchAddNewGeom : public plexor::AddNewNotification
{
    ZUK_CLASS(ZUKSketchAddNewGeom, ZUKModify);

public:
    using AddNewNotification::AddNewNotification;

    ZUKHandle<ZUKModelNotification> Clone() const override;
};
