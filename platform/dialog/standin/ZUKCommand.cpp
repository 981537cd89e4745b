#include <ZUKCommand.h>

#include <algorithm>

ZUKCommand::ZUKCommand(ZUKCommand* father, ZUKString name, ZUKCommandMode mode)
    : _Father(father), _Name(std::move(name)), _Mode(mode)
{
}

ZUKStatusChangeRC ZUKCommand::Activate(ZUKCommand*, ZUKNotification*)
{
    return ZUKStatusChangeRC::Completed;
}

ZUKStatusChangeRC ZUKCommand::Cancel(ZUKCommand*, ZUKNotification*)
{
    return ZUKStatusChangeRC::Completed;
}

void ZUKCommand::SendNotification(ZUKCommand* receiver, ZUKNotification* notification)
{
    // Whoever handles the notification may destroy its sender, and the commands between the two.
    const ZUKHandle<ZUKCommand> sender = this;
    ZUKHandle<ZUKCommand> next = notification ? receiver : nullptr;
    while (next && next->Receive(*this, *notification) == ZUKNotifPropagationMode::TransmitToFather)
        next = next->GetFather();
}

void ZUKCommand::AddAnalyseNotificationCB(ZUKCommand* sender, const char* notificationClass, ZUKCommandMethod method,
                                          void* data)
{
    _Analysers.push_back({sender, notificationClass, std::move(method), data});
}

void ZUKCommand::RemoveAnalyseNotificationCB(const ZUKCommand* sender, const char* notificationClass)
{
    std::erase_if(_Analysers, [&](const Analyser& analyser)
                  { return analyser.sender == sender && analyser.notificationClass == notificationClass; });
}

ZUKBaseUnknown_var ZUKCommand::SendCommandSpecificObject(const char*, ZUKNotification*)
{
    return nullptr;
}

ZUKNotifPropagationMode ZUKCommand::AnalyseNotification(ZUKCommand*, ZUKNotification*)
{
    return ZUKNotifPropagationMode::TransmitToFather;
}

ZUKNotifPropagationMode ZUKCommand::Receive(ZUKCommand& sender, ZUKNotification& notification)
{
    const auto matches = [&](const Analyser& analyser)
    { return (!analyser.sender || analyser.sender == &sender) && analyser.notificationClass == notification.IsA(); };
    const auto found = std::find_if(_Analysers.begin(), _Analysers.end(), matches);
    if (found == _Analysers.end())
        return AnalyseNotification(&sender, &notification);

    const Analyser analyser = *found; // a callback may remove itself
    analyser.method(&sender, &notification, analyser.data);
    return ZUKNotifPropagationMode::DontTransmitToFather;
}
