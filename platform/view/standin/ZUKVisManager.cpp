#include <ZUKVisManager.h>

ZUKVisManager* ZUKVisManager::GetVisManager()
{
    static ZUKVisManager manager;
    return &manager;
}

void ZUKVisManager::Commit()
{
    // Model events reach the displays as they are sent, so none is ever waiting.
}
