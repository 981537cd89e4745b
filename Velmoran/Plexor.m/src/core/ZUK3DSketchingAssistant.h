#pragma once

#include <ZUKI3DDecoderAgent.h>
#include <ZUKLog.h>
#include <ZUKMathPlane.h>
#include <ZUKSktStandardSketchingAgent.h>

#include <optional>

class ZUKNotifSenderDecorator;
class ZUKSketcherSettings;
class ZUKSketchingAssistant;

/// The decoder that turns each pointer event of the 3D viewer into one step of the pick agent: it finds the pointer
/// in the sketch plane, searches the candidates around it, snaps the best one to the grid and valuates it.
///
/// The lock key (Control) holds the current candidate while detection goes on. The free key (Shift) suspends the
/// search and the grid. With both, the point snaps as usual but gets no constraint.
class ZUK3DSketchingAssistant : public ZUKSktStandardSketchingAgent, public ZUKI3DDecoderAgent
{
    ZUK_DATA_EXTENSION(ZUK3DSketchingAssistant, ZUKSktStandardSketchingAgent, "ZUKSketchingAssistant");

public:
    ZUK3DSketchingAssistant();
    ~ZUK3DSketchingAssistant() override;

    void InitDecode() override;
    void ResetDecode() override {}
    /// `E_FAIL` when the notification is no pointer event in the sketch plane, or brings nothing new.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    /// The pointer in the sketch plane.
    struct Pointer
    {
        plexor::Vec2 position;
        double tolerance;
    };

    struct Keys
    {
        bool lock = false;
        bool free = false;

        bool operator==(const Keys&) const = default;
    };

    void FindSketch();
    void TraceEntry(const char* operation) const;
    void ReadPickModes(const ZUKSketcherSettings* settings);

    bool StoreIfNew(ZUKCommand& sender, ZUKNotification& notification, const Pointer& pointer);
    void FollowKeys(Keys keys);
    void LockCurrentCandidate();
    /// Both keys are down, and mean "snap, but constrain nothing".
    bool IsCreationRefused() const;
    HRESULT Search(ZUKCommand& sender, ZUKNotification& notification, const ZUKSketcherSettings* settings, bool full);
    bool MayCreate(ZUKSktConstraint& candidate, const ZUKSketcherSettings* settings) const;
    void Valuate(ZUKSktConstraint& best, const ZUKSketcherSettings* settings, bool click);

    std::optional<Pointer> DecodePosAndTol(ZUKCommand& sender, ZUKNotification& notification) const;
    std::optional<double> DecodeTolerance(ZUKCommand& sender, ZUKNotification& event, plexor::Vec2 position) const;
    /// Gives the model its picked set, and remembers the element in the stacks.
    void DecodeSelectedElems(ZUKCommand& sender, ZUKNotification& notification);
    ZUKHandle<ZUKPathElement> PickOnBackground(ZUKCommand& sender, ZUKNotification& notification);
    /// The elements that may offer candidates; an empty handle when the viewer shows none.
    ZUKHandle<ZUKSO> DecodeFarElems(ZUKCommand& sender, ZUKNotification& notification);
    ZUKHandle<ZUKSO> RequestVisibleElements(ZUKCommand& sender, ZUKNotification& notification) const;

    static ZUKTrace _Trace;

    ZUKSketchingAssistant* const _Agent; ///< the extended object
    ZUKMathPlane _Plane;                 ///< in the viewer's space
    ZUKHandle<ZUKPathElement> _SketchPath;
    IID _QueryIID;
    ZUKHandle<ZUKSktConstraintManager> _CstManager;
    bool _InSelectCommand = false;

    bool _Background = false;
    bool _FlyOver = false;
    ZUKHandle<ZUKNotifSenderDecorator> _Decorator; ///< made on first need

    std::optional<Keys> _Keys;             ///< none before the first decoding of a sequence
    ZUKHandle<ZUKSktConstraint> _LockMade; ///< the candidate that the lock key holds
};
