/*
 * Gives an angle parameter the menu actions that set or reset its reference line, and draws the
 * arrow on that line. Creating either action only marks the arrow as possibly outdated, because
 * the user has not chosen yet. The next BuildRep compares the angle's line with the one last shown
 * and replaces the arrow if they differ.
 */
#include "Assertions.h"
#include "constraints/queries/ElementGeometry.h"
#include "display/Arrows.h"
#include "panel/ReferenceActions.h"
#include "panel/ZUKSktParamExtIContextDecoder.h"

#include <ZUKBagRep.h>
#include <ZUKISktStdAssistantVisu.h>
#include <ZUKSketchingAssistantModel.h>

using namespace plexor;

/// Offers to measure an angle from the picked line, and marks that line with an arrow.
class ZUKSktAngleExtIContextDecoder : public ZUKSktParamExtIContextDecoder, public ZUKISktStdAssistantVisu
{
    ZUK_DATA_EXTENSION(ZUKSktAngleExtIContextDecoder, ZUKSktParamExtIContextDecoder, "ZUKSktAngleParam");

public:
    /// The arrow stays this extension's; `E_FAIL` when there is none.
    HRESULT BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep) override;

private:
    const char* GetPrefix() const override { return "AngleParam"; }
    Action GetSelectionAction(ZUKSketchingAssistant& agent, IUnknown& parent) override;
    Action GetDefaultAction(ZUKSketchingAssistant& agent) override;

    /// False when the reference cannot be read.
    bool FollowReference();

    bool _RebuildArrow = false; ///< since a menu, the reference may have changed
    ZUKHandle<QVDLine2D> _ShownLine;
    // The pointer's position when a line was last picked, then its foot on the line once the arrow
    // is built.
    Vec2 _ArrowAnchor;
    ZUKGraphicOwner<ZUK2DBagRep> _ArrowBag = ZUKNewGraphic<ZUK2DBagRep>(); ///< keeps the arrow between displays
    // Points to the arrow inside the bag; null while no line is shown.
    ZUK2DRep* _Arrow = nullptr;
};

ZUK_IMPLEMENTS(ZUKSktAngleExtIContextDecoder, ZUKISktContextProvider);
ZUK_IMPLEMENTS(ZUKSktAngleExtIContextDecoder, ZUKISktStdAssistantVisu);

auto ZUKSktAngleExtIContextDecoder::GetSelectionAction(ZUKSketchingAssistant& agent, IUnknown& parent) -> Action
{
    _ArrowAnchor = agent.GetModel().GetDecodedPos();
    _RebuildArrow = true;
    return ZUKNew<ZUKSktSetAngleRefAction>(agent, GetParameter<ZUKSktAngleParam>(), parent);
}

auto ZUKSktAngleExtIContextDecoder::GetDefaultAction(ZUKSketchingAssistant& agent) -> Action
{
    _RebuildArrow = true;
    return ZUKNew<ZUKSktResetAngleRefAction>(agent, GetParameter<ZUKSktAngleParam>());
}

HRESULT ZUKSktAngleExtIContextDecoder::BuildRep(ZUKSketchingAssistantModel&, ZUK2DRep** rep)
{
    if (!rep)
        return AssertOnPointer();
    // FollowReference can remove or replace the arrow, so the pointer is tested only after it has
    // run.
    if ((_RebuildArrow && !FollowReference()) || !_Arrow)
        return E_FAIL;
    *rep = _Arrow;
    return S_OK;
}

bool ZUKSktAngleExtIContextDecoder::FollowReference()
{
    const auto reference = ZUKAsk<QVDLine2D>(&ZUKSktAngleParam::GetRefLine, GetParameter<ZUKSktAngleParam>());
    // Nothing has changed if the line is the one shown, or if there is neither a line nor an
    // arrow. The rebuild flag stays set, so the next display compares again.
    if (reference ? reference->IsEqual(_ShownLine) : !_Arrow)
        return true; // the choice may be yet to come
    const auto line = ReadLine(reference);
    // A line that cannot be read leaves the old arrow and the flag untouched. Having no reference
    // is no failure: it goes on to remove the arrow.
    if (reference && !line)
        return false;

    // The pointer is cleared along with the arrow, so after a return to the horizontal BuildRep
    // finds none and answers E_FAIL.
    if (_Arrow)
        std::exchange(_Arrow, nullptr)->Destroy();
    if (line)
    {
        _ArrowAnchor = line->Foot(_ArrowAnchor);
        auto arrow = MakeReferenceArrow(_ArrowAnchor, line->dir);
        // The plain pointer has to be taken before the ownership moves into the bag.
        _Arrow = arrow.get();
        _ArrowBag->AddChild(std::move(arrow));
    }
    _ShownLine = reference;
    _RebuildArrow = false;
    return true;
}
