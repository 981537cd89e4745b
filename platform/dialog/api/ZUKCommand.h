#pragma once

#include <ZUKEventSubscriber.h>
#include <ZUKString.h>
#include <ZUKWeakHandle.h>

/// How a command shares the pointer with others. The platform only stores it.
enum class ZUKCommandMode
{
    Exclusive = 0,
    Shared = 1,
    Normal = 2,
    Undefined = 3
};

enum class ZUKStatusChangeRC
{
    Completed = 0,
    Aborted = 1
};

enum class ZUKNotifPropagationMode
{
    TransmitToFather,
    DontTransmitToFather
};

class ZUKCommand;
using ZUKCommandMethod = std::function<void(ZUKCommand* sender, ZUKNotification* notification, void* data)>;
using ZUKListPtrZUKCommand = ZUKRawCollPV<ZUKCommand>;

/// A named party to the dialog. Notifications climb from a command through its fathers until one keeps them, and
/// whoever receives one may ask its sender for objects that tell more.
class ZUK_EXPORT ZUKCommand : public ZUKEventSubscriber
{
    ZUK_CLASS(ZUKCommand, ZUKEventSubscriber);

public:
    /// The father is not counted, and is forgotten when it dies.
    explicit ZUKCommand(ZUKCommand* father = nullptr, ZUKString name = {},
                        ZUKCommandMode mode = ZUKCommandMode::Undefined);
    ZUKCommand(const ZUKCommand&) = delete;
    ZUKCommand& operator=(const ZUKCommand&) = delete;

    const ZUKString& GetName() const { return _Name; }
    ZUKCommand* GetFather() const { return _Father.GetComponent(); }
    void SetFather(ZUKCommand* father) { _Father = father; }
    ZUKCommandMode GetStartMode() const { return _Mode; }

    /// The command gets the pointer, and loses it for good. Neither does anything here.
    virtual ZUKStatusChangeRC Activate(ZUKCommand* from, ZUKNotification* notification);
    virtual ZUKStatusChangeRC Cancel(ZUKCommand* from, ZUKNotification* notification);

    /// Asks this sender for an object of the named class that goes with one of its notifications. Empty when it has
    /// none.
    ZUKBaseUnknown_var SendObject(const char* className, ZUKNotification* notification)
    {
        return SendCommandSpecificObject(className, notification);
    }
    /// The same, typed: `sender->SendObject<ZUKMouseEvent>(notification)`.
    template <class T>
    ZUKHandle<T> SendObject(ZUKNotification* notification, const char* className = T::ClassName())
    {
        return ZUKSysDynamicCast<T>(SendObject(className, notification).Get());
    }

    /// Offers the notification to `receiver` and then to its fathers, with this command as the sender. It stops at
    /// the first that has a callback for it or whose `AnalyseNotification` keeps it. The caller keeps its reference.
    void SendNotification(ZUKCommand* receiver, ZUKNotification* notification);

    /// Calls `method` when a notification of exactly that class reaches this command from that sender (null: any).
    void AddAnalyseNotificationCB(ZUKCommand* sender, const char* notificationClass, ZUKCommandMethod method,
                                  void* data = nullptr);
    void RemoveAnalyseNotificationCB(const ZUKCommand* sender, const char* notificationClass);

protected:
    /// What `SendObject` answers; nothing here.
    virtual ZUKBaseUnknown_var SendCommandSpecificObject(const char* className, ZUKNotification* notification);
    /// Sees the notifications for which there is no callback; passes them all on here.
    virtual ZUKNotifPropagationMode AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification);

private:
    struct Analyser
    {
        const ZUKCommand* sender;
        ZUKString notificationClass;
        ZUKCommandMethod method;
        void* data;
    };

    ZUKNotifPropagationMode Receive(ZUKCommand& sender, ZUKNotification& notification);

    ZUKWeakHandle<ZUKCommand> _Father;
    ZUKString _Name;
    ZUKCommandMode _Mode;
    std::vector<Analyser> _Analysers;
};

/// Knows which command of an editor has the pointer.
class ZUK_EXPORT ZUKCommandSelector
{
public:
    /// Null when none runs. No reference is added.
    virtual ZUKCommand* GetActivatedCommand() const = 0;

protected:
    ~ZUKCommandSelector() = default;
};
