/*
 * Empties a rep on the first of a run of nested empty notifications and asks for its rebuilding on
 * the last matching fill. Init must supply the object and the callback before ModifyRep is used,
 * which sends each notification to Empty or to Fill. Both share _empty_transaction: 0 at rest,
 * above 0 while empties come in, below 0 while fills are still owed.
 */
#include <ZUKSktModifyEmptyHelper.h>

#include "Assertions.h"

#include <ZUKLog.h>
#include <ZUKSktGraphicRepToolbox.h>
#include <ZUKSktModifyEmpty.h>

using namespace plexor;

namespace
{

ZUKTrace trace("VOQ_EmptySketch");

} // namespace

ZUKSktModifyEmptyHelper::~ZUKSktModifyEmptyHelper()
{
    if (_empty_transaction != 0)
        AssertOnBool("We can't be in a ZUKSktModifyEmpty transaction!");
}

int ZUKSktModifyEmptyHelper::Init(ZUKBaseUnknown* object, Callback callback)
{
    if (!object || !callback)
    {
        AssertOnPointer();
        return 0;
    }
    // An object can be set only once; a second Init leaves the first object and callback in place.
    if (_object)
    {
        AssertOnBool();
        return 0;
    }
    _object = object;
    _callback = callback;
    return 1;
}

int ZUKSktModifyEmptyHelper::ModifyRep(const ZUKNotification& notification, int& keepRep, ZUKRep& rep)
{
    if (!_object || !_callback)
    {
        AssertOnPointer();
        return 0;
    }
    const auto* update = ZUKSysDynamicCast<ZUKSktModifyEmpty>(&notification);
    if (!update)
    {
        // Other notifications return 0 with keepRep untouched, and are reported if they come
        // between an empty and its last fill.
        if (_empty_transaction != 0)
            AssertFailed("An event has been received when we are in a ZUKSktModifyEmpty transaction!");
        return 0;
    }

    ZUK_TRACE(trace, "ZUKSktModifyEmptyHelper::ModifyRep object %s[%p]\n", _object->IsA(), static_cast<void*>(_object));
    switch (update->GetMode())
    {
    case ZUKSktModifyEmpty::Mode::Empty:
        Empty(rep);
        keepRep = 1;
        break;
    case ZUKSktModifyEmpty::Mode::Fill:
        keepRep = Fill() ? 1 : 0;
        break;
    default:
        AssertFailed("Unknown constant!");
        keepRep = 0;
    }
    return 1;
}

void ZUKSktModifyEmptyHelper::Empty(ZUKRep& rep)
{
    ZUK_TRACE(trace, "ZUKSktModifyEmpty::empty _empty_transaction=%d\n", _empty_transaction);
    if (_empty_transaction < 0)
        AssertFailed("Invalid situation, empty received instead of fill");
    else if (_empty_transaction > 0)
    {
        ++_empty_transaction;
        ZUK_TRACE(trace, "-> _empty_transaction incremented: %d\n", _empty_transaction);
    }
    else
    {
        // Runs before the rep is emptied, and once for the whole run of nested empties.
        _callback(_object);
        ZUKSktGraphicRepToolbox::EmptyRepAndDestroyOrphans(rep);
        _empty_transaction = 1;
        ZUK_TRACE(trace, "-> emptying of _rep, _empty_transaction=%d\n", _empty_transaction);
    }
}

bool ZUKSktModifyEmptyHelper::Fill()
{
    ZUK_TRACE(trace, "ZUKSktModifyEmpty::fill _empty_transaction=%d\n", _empty_transaction);
    if (_empty_transaction == 0)
    {
        AssertFailed("Invalid situation");
        return false;
    }
    if (_empty_transaction > 0)
    {
        _empty_transaction = -_empty_transaction;
        ZUK_TRACE(trace, "-> _empty_transaction inversion, first fill received: %d\n", _empty_transaction);
    }

    // Empty, empty, fill, fill takes the counter through 1, 2, -1 and 0. The first fill turns 2
    // into -2 before adding 1 and keeps the rep; the second reaches 0, and the false makes
    // ModifyRep clear keepRep.
    if (++_empty_transaction == 0)
    {
        ZUK_TRACE(trace, "-> _empty_transaction==%d, forcing _rep rebuild\n", _empty_transaction);
        return false;
    }
    ZUK_TRACE(trace, "-> _empty_transaction incremented: %d\n", _empty_transaction);
    return true;
}
