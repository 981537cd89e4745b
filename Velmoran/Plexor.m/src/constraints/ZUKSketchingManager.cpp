#include <ZUKI3DDecoderAgent.h>
#include <ZUKISketchingManager.h>
#include <ZUKISktConstraintQuery.h>
#include <ZUKSktConstraintFactory.h>
#include <ZUKSktStandardCstManager.h>

using namespace plexor;

/// Gives every sketch the standard way of drawing in it.
class ZUKSketchingManager : public ZUKISketchingManager
{
    ZUK_DATA_EXTENSION(ZUKSketchingManager, ZUKBaseUnknown, "Sketch");

public:
    HRESULT GetManagerInterface(const IID& iid, IUnknown** out) override { return QueryInterface(iid, out); }
    HRESULT GetDetectionOption(int) override { return S_FALSE; }
    HRESULT GetConstraintQueryIID(GUID* out) override { return Give<ZUKISktConstraintQuery>(out); }
    HRESULT GetDecoderIID(GUID* out) override { return Give<ZUKI3DDecoderAgent>(out); }
    HRESULT GetCstManager(ZUKSktConstraintManager** out) override { return GiveOnDemand(_CstManager, out); }
    HRESULT GetCstFactory(ZUKSktAssistantCstFactory** out) override { return GiveOnDemand(_CstFactory, out); }

private:
    template <class Interface>
    static HRESULT Give(GUID* out)
    {
        Store(out, Interface::ClassId());
        return S_OK;
    }

    template <class Service, class Base>
    static HRESULT GiveOnDemand(ZUKHandle<Service>& service, Base** out)
    {
        if (!service)
            service = ZUKNew<Service>();
        ZUKHandOver(out, service);
        return S_OK;
    }

    ZUKHandle<ZUKSktStandardCstManager> _CstManager;
    ZUKHandle<ZUKSktConstraintFactory> _CstFactory;
};

ZUK_IMPLEMENTS(ZUKSketchingManager, ZUKISketchingManager);
