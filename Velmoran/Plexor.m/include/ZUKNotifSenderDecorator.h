#pragma once

#include <ZUKCommand.h>
#include <ZUKMathVector.h>

class ZUKDialogAgent;
class ZUKITransient2DGeomFactory;
class ZUKPathElement;
class ZUKSO;

/// Stands in for the sender of a notification while an agent decodes it, so that a pick on the 3D background gives
/// the transient 2D geometry that stands for it in the sketch.
class ZUK_EXPORT ZUKNotifSenderDecorator : public ZUKCommand
{
    ZUK_CLASS(ZUKNotifSenderDecorator, ZUKCommand);

public:
    explicit ZUKNotifSenderDecorator(ZUKDialogAgent* father);
    ~ZUKNotifSenderDecorator() override;

    /// `S_FALSE` when the sketch has no factory of transient geometry: every path then passes unchanged.
    HRESULT Init(ZUKPathElement* sketchPath);

    /// Before each decoding: the real sender, which stays the caller's, and the pointer in sketch coordinates.
    virtual void SetDecodingInformations(ZUKCommand* sender, const ZUKMathPoint2D& point);

    /// The real sender's answer, with its paths rewritten. Where one path is asked for, the first of them.
    ZUKBaseUnknown_var SendCommandSpecificObject(const char* className, ZUKNotification* notification) override;

private:
    void DecodePathElement(ZUKPathElement* picked, const ZUKMathPoint2D* point, ZUKSO& paths) const;

    ZUKHandle<ZUKITransient2DGeomFactory> _TransientFactory;
    ZUKHandle<ZUKPathElement> _SketchPath;
    ZUKCommand* _NotifSender = nullptr;
    ZUKMathPoint2D _Indication2D;
};
