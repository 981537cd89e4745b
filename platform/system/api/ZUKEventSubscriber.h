/// Publishing and subscribing. Subscribing and unsubscribing inside a callback are safe, and a subscription ends
/// when its publisher or its subscriber dies.
#pragma once

#include <ZUKNotification.h>

#include <functional>
#include <memory>
#include <vector>

/// The name of an event; by default the class name of its notification.
using ZUKCallbackEvent = std::string_view;
/// Identifies a subscription. 0 is none.
using ZUKCallback = std::uint64_t;
using ZUKSubscriberMethod = std::function<void(ZUKBaseUnknown* publisher, ZUKNotification* notification)>;

/// The subscriptions to one publisher: `ZUKBaseUnknown::GetCallbackManager`.
class ZUK_EXPORT ZUKCallbackManager
{
public:
    ZUKCallback AddCallback(ZUKBaseUnknown& subscriber, ZUKCallbackEvent event, ZUKSubscriberMethod method);
    void RemoveCallback(ZUKCallback callback);
    void RemoveCallbacksOn(const ZUKBaseUnknown& subscriber, ZUKCallbackEvent event);

    /// Calls the subscribers of the event, oldest first. The notification may be null when the event is named.
    void DispatchCallbacks(ZUKCallbackEvent event, ZUKNotification* notification, ZUKBaseUnknown* publisher);
    void DispatchCallbacks(ZUKNotification* notification, ZUKBaseUnknown* publisher);

private:
    struct Subscription;

    template <class Predicate>
    void Cancel(Predicate matches);

    std::vector<std::shared_ptr<Subscription>> _Subscriptions;
};

/// A convenient base for a component that subscribes. A null publisher is ignored.
class ZUK_EXPORT ZUKEventSubscriber : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKEventSubscriber, ZUKBaseUnknown);

public:
    ZUKCallback AddCallback(ZUKBaseUnknown* publisher, ZUKCallbackEvent event, ZUKSubscriberMethod method);
    void RemoveCallback(ZUKBaseUnknown* publisher, ZUKCallback callback);
    void RemoveCallbacksOn(ZUKBaseUnknown* publisher, ZUKCallbackEvent event);
};
