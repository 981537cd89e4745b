/*
 * Builds a representation on the first GetRep and keeps it until it is given up or this object is
 * destroyed.
 */
#include <ZUKExtIVisu.h>

#include <ZUKRep.h>

ZUKExtIVisu::~ZUKExtIVisu()
{
    if (_Rep)
        _Rep->Destroy();
}

ZUKRep* ZUKExtIVisu::GetRep()
{
    if (!_Rep)
    {
        _Rep = BuildRep();
        // The representation learns where the pointer to it is kept. If the build gave nothing,
        // the next GetRep tries again.
        if (_Rep)
            _Rep->_Holder = &_Rep;
    }
    return _Rep;
}

void ZUKExtIVisu::UnreferenceRep()
{
    // Unties both sides without destroying the representation, which from then on is no longer
    // destroyed by the destructor here.
    if (_Rep)
        std::exchange(_Rep, nullptr)->_Holder = nullptr;
}

void ZUKExtIVisu::ModifyRep(const ZUKNotification&) {}
