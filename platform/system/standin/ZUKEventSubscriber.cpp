/*
 * Keeps a publisher's subscriptions and calls those that match an event. ZUKEventSubscriber
 * forwards to the publisher's manager, which holds subscribers weakly, so a subscription does not
 * keep its subscriber alive. Cancelling empties the weak handle before the entry is erased, and a
 * dispatch checks that handle before each call.
 */
#include <ZUKEventSubscriber.h>

#include <ZUKWeakHandle.h>

#include <string>

struct ZUKCallbackManager::Subscription
{
    ZUKCallback id;
    ZUKBaseUnknown_WR subscriber; ///< emptied on cancellation, for a dispatch that is under way
    std::string event;
    ZUKSubscriberMethod method;
};

/// Also sweeps out the subscriptions of the dead.
template <class Predicate>
void ZUKCallbackManager::Cancel(Predicate matches)
{
    for (const auto& subscription : _Subscriptions)
    {
        if (matches(*subscription))
            subscription->subscriber = nullptr;
    }
    std::erase_if(_Subscriptions, [](const auto& subscription) { return !subscription->subscriber.GetComponent(); });
}

ZUKCallback ZUKCallbackManager::AddCallback(ZUKBaseUnknown& subscriber, ZUKCallbackEvent event,
                                            ZUKSubscriberMethod method)
{
    // Shared by all managers, so an identifier is not reused by another publisher. The first is 1,
    // which leaves 0 to mean that there was no publisher.
    static ZUKCallback lastId = 0;
    // Sweeps only when the list is full: the predicate cancels nothing, but the dead make room.
    // With 4 of 4 places taken and one subscriber dead, the new entry fits without growth.
    if (_Subscriptions.size() == _Subscriptions.capacity())
        Cancel([](const Subscription&) { return false; });
    _Subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{++lastId, &subscriber, std::string(event), std::move(method)}));
    return lastId;
}

void ZUKCallbackManager::RemoveCallback(ZUKCallback callback)
{
    Cancel([callback](const Subscription& subscription) { return subscription.id == callback; });
}

void ZUKCallbackManager::RemoveCallbacksOn(const ZUKBaseUnknown& subscriber, ZUKCallbackEvent event)
{
    Cancel([&](const Subscription& subscription)
           { return subscription.event == event && subscriber.IsEqual(subscription.subscriber.GetComponent()); });
}

void ZUKCallbackManager::DispatchCallbacks(ZUKCallbackEvent event, ZUKNotification* notification,
                                           ZUKBaseUnknown* publisher)
{
    // Methods may add or cancel subscriptions, which changes _Subscriptions, so the loop below
    // runs over a copy. One added meanwhile waits for the next dispatch.
    std::vector<std::shared_ptr<Subscription>> due;
    for (const auto& subscription : _Subscriptions)
    {
        if (subscription->event == event)
            due.push_back(subscription);
    }

    // Holds the publisher, and with it its manager, should a method drop the last other reference.
    const ZUKBaseUnknown_var pinned = publisher;
    for (const auto& subscription : due)
    {
        if (const auto subscriber = subscription->subscriber.GetComponent())
            subscription->method(publisher, notification);
    }
}

// The event is the notification's class name, compared whole: a subscription to a base class's
// name does not receive it.
void ZUKCallbackManager::DispatchCallbacks(ZUKNotification* notification, ZUKBaseUnknown* publisher)
{
    if (notification && !_Subscriptions.empty())
        DispatchCallbacks(notification->IsA(), notification, publisher);
}

ZUKCallback ZUKEventSubscriber::AddCallback(ZUKBaseUnknown* publisher, ZUKCallbackEvent event,
                                            ZUKSubscriberMethod method)
{
    return publisher ? publisher->GetCallbackManager()->AddCallback(*this, event, std::move(method)) : 0;
}

void ZUKEventSubscriber::RemoveCallback(ZUKBaseUnknown* publisher, ZUKCallback callback)
{
    if (publisher)
        publisher->GetCallbackManager()->RemoveCallback(callback);
}

void ZUKEventSubscriber::RemoveCallbacksOn(ZUKBaseUnknown* publisher, ZUKCallbackEvent event)
{
    if (publisher)
        publisher->GetCallbackManager()->RemoveCallbacksOn(*this, event);
}
