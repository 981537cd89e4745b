/*
 * Stands between a path agent and the command that sent an event. Requests go on to the real
 * sender, and the paths in its answer are rewritten as children of the sketch path, using
 * geometries from the transient factory. Init must come first, then SetDecodingInformations before
 * the requests of each event, since they rely on the sender and the point it leaves behind.
 */
#include <ZUKNotifSenderDecorator.h>

#include "Assertions.h"
#include "core/TraceAddress.h"

#include <ZUKDialogAgent.h>
#include <ZUKITransient2DGeomFactory.h>
#include <ZUKLog.h>
#include <ZUKManipulator.h>
#include <ZUKSO.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

namespace
{

ZUKTrace trace("TESSAVIA_ACQ");

// Answers to requests for any other class pass through unchanged.
bool AsksForPaths(std::string_view className)
{
    return className == ZUKPathElement::ClassName() || className == ZUKManipulator::PickAllUnder ||
           className == ZUKSO::ClassName() || className == ZUKVisibleElement::ClassName();
}

/// The rewritten paths in a set of the class that the sender answered, so that a typed request still finds it.
ZUKHandle<ZUKSO> InClassOf(const ZUKSO& answered, ZUKHandle<ZUKSO> paths)
{
    // The type of the answered set decides, not the requested name. For a plain set the rewritten
    // one is returned without a copy.
    if (!ZUKSysDynamicCast<ZUKVisibleElement>(&answered))
        return paths;
    return ZUKNew<ZUKVisibleElement>(*paths);
}

} // namespace

ZUKNotifSenderDecorator::ZUKNotifSenderDecorator(ZUKDialogAgent* father)
    : ZUKCommand(father, {}, ZUKCommandMode::Undefined)
{
    ZUK_TRACE(trace, "Creation of a ZUKNotifSenderDecorator\n    Parent is a : %s\n",
              father ? father->IsA() : "NULL object");
}

ZUKNotifSenderDecorator::~ZUKNotifSenderDecorator() = default;

HRESULT ZUKNotifSenderDecorator::Init(ZUKPathElement* sketchPath)
{
    if (!sketchPath)
        return AssertOnHandle();
    ZUK_TRACE(trace, "ZUKNotifSenderDecorator::Init\n    Sketch path element : %#x\n", TraceAddress(sketchPath));
    if (!sketchPath->GetLeaf())
        return AssertOnPointer();

    // A clone, because the document is then taken out of the path and the caller's own path must
    // keep it.
    _SketchPath = sketchPath->Clone();
    ZUKSktEditorToolbox::RemoveDocumentFromPath(*_SketchPath);
    _TransientFactory = ZUKQuery<ZUKITransient2DGeomFactory>(sketchPath->GetLeaf());
    // S_FALSE still leaves a usable decorator: without a factory, picked paths are passed on as
    // they are.
    return _TransientFactory ? S_OK : S_FALSE;
}

// Does nothing but assert until Init has set the sketch path. A null sender is stored, and later
// requests then answer null.
void ZUKNotifSenderDecorator::SetDecodingInformations(ZUKCommand* sender, const ZUKMathPoint2D& point)
{
    if (!_SketchPath)
    {
        AssertOnPointer();
        return;
    }
    _NotifSender = sender;
    _Indication2D = point;
    ZUK_TRACE(trace,
              "ZUKNotifSenderDecorator::SetDecodingInformations\n    %s %#x\n    i2DPointIndication is : %g, %g\n",
              sender ? sender->IsA() : "NULL object", TraceAddress(sender), point.x(), point.y());
}

ZUKBaseUnknown_var ZUKNotifSenderDecorator::SendCommandSpecificObject(const char* className,
                                                                      ZUKNotification* notification)
{
    if (!_SketchPath)
        AssertOnPointer();
    if (!_SketchPath || !className)
        return nullptr;
    ZUK_TRACE(trace, "\nZUKNotifSenderDecorator::SendCommandSpecificObject( %s )\n", className);
    if (!_NotifSender)
    {
        AssertFailed("no basic notif sender");
        return nullptr;
    }

    auto answer = _NotifSender->SendObject(className, notification);
    if (!answer || !AsksForPaths(className))
        return answer;

    // The indicated point goes to the factory only for a visible element request; for the other
    // classes it gets null.
    const bool forVisible = std::string_view(className) == ZUKVisibleElement::ClassName();
    const ZUKMathPoint2D* const point = forVisible ? &_Indication2D : nullptr;
    const auto rewritten = ZUKNew<ZUKSO>();
    // A set is answered with a set, whatever its size. Paths that yield nothing are left out of
    // it, so its size can differ from the one picked.
    if (const auto* const paths = ZUKSysDynamicCast<ZUKSO>(answer.Get()))
    {
        for (int index = 0; index < paths->GetSize(); ++index)
            DecodePathElement(paths->GetPath(index), point, *rewritten);
        return InClassOf(*paths, rewritten);
    }

    auto* const path = ZUKSysDynamicCast<ZUKPathElement>(answer.Get());
    if (!path)
    {
        AssertFailed("Unknown result type");
        return answer;
    }
    // A single path was answered, so a single one is returned: if the factory gives three
    // geometries, the first is used.
    DecodePathElement(path, point, *rewritten);
    if (rewritten->GetSize() == 0)
        AssertFailed("Invalid number of path elements decoded");
    return (*rewritten)[0];
}

/// Adds to `paths` what stands for the picked path in the sketch.
void ZUKNotifSenderDecorator::DecodePathElement(ZUKPathElement* picked, const ZUKMathPoint2D* point, ZUKSO& paths) const
{
    ZUK_TRACE(trace, "    __DecodePathElement\n");
    if (!picked)
    {
        AssertOnPointer();
        return;
    }

    ZUKListValZUKBaseUnknown_var geometries;
    // A missing factory is treated like one that answers S_FALSE: the picked path is kept
    // unchanged. Any result other than S_OK and S_FALSE adds nothing.
    const HRESULT result =
        _TransientFactory ? _TransientFactory->GetTransientGeometries(_SketchPath, picked, geometries, point) : S_FALSE;
    if (result == S_FALSE)
        paths.AddElement(picked);
    else if (result != S_OK)
        AssertFailed("unknown HRESULT code");
    else
    {
        for (IUnknown* geometry : geometries)
        {
            // Each geometry gets its own clone, so that _SketchPath never grows. Two geometries
            // give two paths that differ only in their last element.
            const auto path = _SketchPath->Clone();
            path->AddChildElement(geometry);
            paths.AddElement(path);
        }
    }
}
