/*
 * Finds the sketcher settings that go with a feature's container, and asks the container for them
 * only when it differs from the one asked last.
 */
#include <ZUKSktSketcherSettingsToolbox.h>

#include "Assertions.h"

#include <ZUKISketcherSettings.h>
#include <ZUKISpecObject.h>
#include <ZUKWeakHandle.h>

using namespace plexor;

namespace
{

ZUKSketcherSettings* AskForSettings(const ZUKBaseUnknown& container)
{
    ZUKSketcherSettings* settings = nullptr;
    const auto provider = ZUKQuery<ZUKISketcherSettings>(&container);
    if (!provider)
        AssertFailed("Invalid container!");
    else if (FAILED(provider->GetSettings(&settings)))
        AssertOnBool();
    else if (!settings)
        AssertOnPointer();
    return settings;
}

} // namespace

ZUKSketcherSettings* ZUKSktSketcherSettingsToolbox::GetSettingsFromCont(ZUKBaseUnknown* object)
{
    // Both values are shared by every caller and are replaced together below.
    static ZUKBaseUnknown_WR lastContainer;
    static ZUKSketcherSettings* lastSettings = nullptr;

    const auto feature = ZUKQuery<ZUKISpecObject>(object);
    const auto container = feature ? feature->GetFeatContainer() : nullptr;
    if (!container)
    {
        AssertOnHandle();
        return nullptr;
    }

    // A null answer is kept like any other, so a container that gave no settings is not asked
    // again while it stays the latest one.
    if (!container->IsEqual(lastContainer.GetComponent()))
    {
        lastContainer = container.Get();
        lastSettings = AskForSettings(*container);
    }
    return lastSettings;
}
