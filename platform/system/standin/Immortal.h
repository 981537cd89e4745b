#pragma once

namespace plexor
{

/// The one `T` of the process. It is made on first use and never destroyed, so that static objects of any library
/// may use it while they are built and while they die. Give it a type that nobody else uses.
template <class T>
T& Immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace plexor
