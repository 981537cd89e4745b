/// What agents publish to their subscribers, and what the dialog engine hands to `Activate` and `Cancel`.
#pragma once

#include <ZUKNotification.h>

class ZUK_EXPORT ZUKAgentActivateNotif : public ZUKNotification
{
    ZUK_CLASS(ZUKAgentActivateNotif, ZUKNotification);
};

class ZUK_EXPORT ZUKAgentDesactivateNotif : public ZUKNotification
{
    ZUK_CLASS(ZUKAgentDesactivateNotif, ZUKNotification);
};

class ZUK_EXPORT ZUKAgentValuationNotif : public ZUKNotification
{
    ZUK_CLASS(ZUKAgentValuationNotif, ZUKNotification);
};

class ZUK_EXPORT ZUKAgentPrevaluationNotif : public ZUKNotification
{
    ZUK_CLASS(ZUKAgentPrevaluationNotif, ZUKNotification);
};

class ZUK_EXPORT ZUKStateActivateNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKStateActivateNotification, ZUKNotification);

public:
    enum class Type
    {
        Begin = 0,
        Resume = 1 ///< after another command has borrowed the pointer
    };

    explicit ZUKStateActivateNotification(Type type = Type::Begin) : _Type(type) {}

    Type GetType() const { return _Type; }

private:
    Type _Type;
};

class ZUK_EXPORT ZUKStateCancelNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKStateCancelNotification, ZUKNotification);

public:
    enum class Type
    {
        End = 0,
        Interruption = 1,
        Undo = 2 ///< the user undoes the command; the editor takes back what it made
    };

    explicit ZUKStateCancelNotification(Type type) : _Type(type) {}

    Type GetType() const { return _Type; }

private:
    Type _Type;
};
