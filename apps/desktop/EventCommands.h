// Script commands that act as the player at the window: they put real SDL events (mouse,
// wheel, keys, text, window) on the window's event queue, which the next frame handles as it
// handles the player's.
#pragma once

#include <functional>

namespace Oxbeam {
class GameSession;
class ScriptEngine;
}  // namespace Oxbeam

namespace Oxbeam::desktop {

class DesktopApp;

// frame runs one frame of the script's step.
void AddEventCommands(ScriptEngine& script, DesktopApp& app, GameSession& session,
                      std::function<void()> frame);

}  // namespace Oxbeam::desktop
