/*
 * Clones both notifications for an added object and checks that class, parent and object survive.
 */
#include "support/Checks.h"

#include <ZUKSketchAddNewElement.h>
#include <ZUKSketchAddNewGeom.h>

using namespace plexor;

namespace
{

template <class Notification, class Sibling>
void CheckClone()
{
    // Declared first, so it is destroyed after the handles below have released their objects.
    const LeakCheck leaks;
    const auto parent = ZUKNew<ZUKBaseUnknown>();
    auto child = ZUKNew<ZUKBaseUnknown>();
    const IUnknown* const identity = child;

    const ZUKHandle<ZUKModelNotification> clone = Notification(child, parent).Clone();
    // From here the clone has to keep the child alive; the raw pointer remains for comparing
    // identity.
    child.Reset();

    const auto* copy = ZUKSysDynamicCast<Notification>(clone);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetObjectW(), parent);
    EXPECT_TRUE(copy->GetObjectToAdd()->IsEqual(identity));
    EXPECT_TRUE(copy->IsAKindOf("ZUKModify"));
    EXPECT_FALSE(copy->IsAKindOf(Sibling::ClassName()));
    EXPECT_FALSE(ZUKSysDynamicCast<Notification>(Notification(nullptr, parent).Clone())->GetObjectToAdd());
}

TEST(AddNewNotificationTest, ACloneKeepsItsClassItsParentAndTheNewObject)
{
    CheckClone<ZUKSketchAddNewElement, ZUKSketchAddNewGeom>();
    CheckClone<ZUKSketchAddNewGeom, ZUKSketchAddNewElement>();
}

} // namespace
