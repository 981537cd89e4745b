/// The statements of the script language; ScriptPlayer.cpp has the table that gives each its word. Each is handed
/// the words after its own. It reads them all and calls `Statement::End` before it changes anything.
#pragma once

#include "ScriptPlayer.h"

namespace plexor
{

/// X and Y, in sketch coordinates.
Vec2 ReadPosition(Statement& statement);

// SceneStatements.cpp
void PlayView(ScriptPlayer& player, Statement& statement);
void PlaySet(ScriptPlayer& player, Statement& statement);
void PlayPoint(ScriptPlayer& player, Statement& statement);
void PlayLine(ScriptPlayer& player, Statement& statement);
void PlayCircle(ScriptPlayer& player, Statement& statement);
void PlayArc(ScriptPlayer& player, Statement& statement);
void PlayEllipse(ScriptPlayer& player, Statement& statement);
void PlaySpline(ScriptPlayer& player, Statement& statement);

// GestureStatements.cpp
void PlayDraw(ScriptPlayer& player, Statement& statement);
void PlayMove(ScriptPlayer& player, Statement& statement);
void PlayClick(ScriptPlayer& player, Statement& statement);
void PlayDrag(ScriptPlayer& player, Statement& statement);
void PlayDrop(ScriptPlayer& player, Statement& statement);
void PlayCancel(ScriptPlayer& player, Statement& statement);

// PanelStatements.cpp
void PlayType(ScriptPlayer& player, Statement& statement);
void PlayPanel(ScriptPlayer& player, Statement& statement);

// MenuStatements.cpp
void PlayMenu(ScriptPlayer& player, Statement& statement);
void PlayChoose(ScriptPlayer& player, Statement& statement);

// Picture.cpp
void PlaySnapshot(ScriptPlayer& player, Statement& statement);

} // namespace plexor
