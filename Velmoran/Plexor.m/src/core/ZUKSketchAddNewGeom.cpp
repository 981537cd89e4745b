/*
 * Gives callers a copy with the same concrete type.
 */
#include <ZUKSketchAddNewGeom.h>

ZUKHandle<ZUKModelNotification> ZUKSketchAddNewGeom::Clone() const
{
    return ZUKNew<ZUKSketchAddNewGeom>(*this);
}
