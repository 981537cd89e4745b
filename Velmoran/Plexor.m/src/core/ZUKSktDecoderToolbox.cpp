/*
 * Wraps a decoder interface as an entry for a decoder manager, and reads the picked paths out of a
 * notification. Both reading methods return null instead of an empty result.
 */
#include <ZUKSktDecoderToolbox.h>

#include "Assertions.h"
#include "core/Decoders.h"
#include "core/ZUKSktDecoderAgent.h"
#include "geometry/ZUKSktSafeCast.h"

#include <ZUKDialogAgent.h>
#include <ZUKManipulator.h>

using namespace plexor;

ZUKIDecoderAgent_var ZUKSktDecoderToolbox::CreateDecoder(const IID& iid, ZUKBaseUnknown& target)
{
    // Checked here because the entry queries the interface only when it is used, which would be
    // too late to refuse the target.
    if (!ZUKQuery<ZUKIDecoderAgent>(&target, iid))
    {
        AssertOnPointer();
        return nullptr;
    }
    return ZUKNew<ZUKSktDecoderAgent>(iid, target);
}

HRESULT ZUKSktDecoderToolbox::RemoveDecoders(ZUKDialogAgent& agent)
{
    return RemoveAllDecoders(agent);
}

ZUKHandle<ZUKPathElement> ZUKSktDecoderToolbox::DecodeSelectedElement(ZUKCommand* sender, ZUKNotification* notification)
{
    if (!sender)
    {
        AssertOnPointer();
        return nullptr;
    }
    auto path = sender->SendObject<ZUKPathElement>(notification);
    return path && path->GetSize() > 0 ? path : nullptr;
}

ZUKHandle<ZUKSO> ZUKSktDecoderToolbox::DecodeAllSelectedElems(ZUKCommand* sender, ZUKNotification* notification)
{
    if (!sender)
    {
        AssertOnPointer();
        return nullptr;
    }
    auto paths = sender->SendObject<ZUKSO>(notification, ZUKManipulator::PickAllUnder);
    if (!paths)
        return nullptr;

    // Backwards, because a removal shifts the later elements down. With paths 0 to 3, removing 2
    // moves 3 to 2, which has already been visited.
    for (int index = paths->GetSize() - 1; index >= 0; --index)
    {
        if (auto* const path = SafeCast<ZUKPathElement>((*paths)[index]); path && path->GetSize() == 0)
            paths->RemoveElement(path);
    }
    return paths->GetSize() > 0 ? paths : nullptr;
}
