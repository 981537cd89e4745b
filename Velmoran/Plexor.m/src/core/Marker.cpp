#include <ZUKBasics.h>

/// An application looks this symbol up to learn that the library is loaded.
extern "C" ZUK_EXPORT int ORVANDEL_QELM2_INTERNAL_Plexor()
{
    return 1;
}
