#pragma once

#include <detail/AddNewNotification.h>

/// Tells the visualization that a sketch element is to be added under a parent.
class ZUK_EXPORT ZUKSketchAddNewElement : public plexor::AddNewNotification
{
    ZUK_CLASS(ZUKSketchAddNewElement, ZUKModify);

public:
    using AddNewNotification::AddNewNotification;

    ZUKHandle<ZUKModelNotification> Clone() const override;
};
