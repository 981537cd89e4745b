/// The layout of the group of widgets that shows one value.
#pragma once

#include <ZUKWexDialogRep.h>

namespace plexor
{

/// A group is a label and an editor, or else two labels and two editors. These are the positions in the latter.
enum ValueGroupPosition
{
    MainLabel = 1,
    AlternateLabel = 2,
    MainEditor = 3,
    AlternateEditor = 4
};

inline constexpr int PlainGroupSize = 2;
inline constexpr int AlternateGroupSize = 4;

inline bool HasAlternatePair(const ZUKWexDialogRep* group)
{
    return group && group->GetDlgCount() == AlternateGroupSize;
}

} // namespace plexor
