#pragma once

class ZUKRender;

namespace plexor
{

class Application;

/// Draws what the application's viewer shows: the sketch, and over it the editor's interactive objects.
void DrawPicture(const Application& application, ZUKRender& render);

} // namespace plexor
