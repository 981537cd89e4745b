/*
 * Clones the notification by copy construction, behind its base handle type.
 */
#include <ZUKSketchAddNewElement.h>

ZUKHandle<ZUKModelNotification> ZUKSketchAddNewElement::Clone() const
{
    return ZUKNew<ZUKSketchAddNewElement>(*this);
}
