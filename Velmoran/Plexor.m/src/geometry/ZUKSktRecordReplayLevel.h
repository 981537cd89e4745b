#pragma once

/// The software level to go by: `value` in a live run and in one that is being captured (which records it), the
/// recorded level in a replay (0 when the record is older than the level).
int ZUKSktRecordReplayLevel(const char* name, int value);
