// The command scripts both front-ends run: one command a line, one JSON answer a line.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Json.h"
#include "engine/Vector.h"

namespace keel {
class Engine;
class GameObject;
}  // namespace keel

namespace Oxbeam {

class FakeClock;
class GameSession;

class ScriptEngine {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<keel::Json(const Args& args)>;

  // clock: the wall clock the script may move (null: a real clock, 'clock' is refused).
  ScriptEngine(GameSession& session, FakeClock* clock, double frameSeconds);

  // The answer to one line, or nothing for a blank line or a # comment.
  std::optional<keel::Json> Execute(const std::string& line);
  // Runs every line of the stream, writing one answer line per command; returns the number of
  // commands that failed.
  int Run(std::istream& in, std::ostream& out);

  // Front-ends and subsystems add commands of their own (the desktop's screenshot); a name
  // already taken is replaced. Every answer gets the command's name as "cmd".
  void AddCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
  }
  // Called for every frame 'run' advances (the desktop draws here); default: tick the engine.
  void SetFrameRunner(std::function<void(double)> runner) { frameRunner_ = std::move(runner); }

  static std::optional<Args> Tokenize(const std::string& line, std::string* error);
  // The longest run a script may ask for: a simulated year.
  static constexpr double kMaxRunSeconds = 365.0 * 24 * 3600;

  // How the interface helpers press: the frame to run after each pointer change, and where the
  // pointer goes (by default straight into the engine's input; a script's session passes it on
  // as a window would, so a recording holds it).
  struct Driver {
    template <typename F>
    requires std::is_invocable_v<F> Driver(F frame)
        : frame(std::move(frame)) {}  // NOLINT: a frame alone is a driver
    Driver(std::function<void()> frame, std::function<void(keel::Vec2, bool)> pointer)
        : frame(std::move(frame)), pointer(std::move(pointer)) {}
    std::function<void()> frame;
    std::function<void(keel::Vec2, bool)> pointer;
  };

  // Interface helpers shared with the test fixtures.
  // Presses and releases the pointer on the widget PANEL/child/.../widget through the real
  // input routing; ok is false when the widget is missing, hidden, covered or not interactable.
  static keel::Json ClickWidget(keel::Engine& engine, const std::string& path,
                                const Driver& driver);
  // The widget at PANEL/child/... (or a path below the interface root), active or not.
  static keel::GameObject* FindWidget(keel::Engine& engine, const std::string& path);
  // Open panels, or one panel's visible widgets.
  static keel::Json DescribeUI(keel::Engine& engine, const std::string& panel);
  // Press and release on a scene object's position as the main camera shows it.
  static keel::Json TapObject(keel::Engine& engine, const std::string& name, const Driver& driver);
  // Scrolls every list holding the widget so that it shows, as a player's drag would.
  static void ScrollToward(keel::GameObject* widget);
  // A scene object's active state, world position and its components' facts (an agent's state
  // and destination, a site's level, a tap area's switch).
  static keel::Json FindObject(keel::Engine& engine, const std::string& name);
  static keel::Json Fail(const std::string& error);
  // What a checker needs to find things in a screenshot, added to a screenshot's answer: the
  // main camera, the open panels, and the drawn texts and fills with their screen rectangles.
  static void DescribeFrame(keel::Engine& engine, keel::Json& answer);

 private:
  keel::Json Run(const Args& args);
  keel::Json Clock(const Args& args);
  keel::Json Pause(const Args& args);
  keel::Json Quit(const Args& args);
  keel::Json Launch(const Args& args);
  keel::Json StoreCommand(const Args& args);
  keel::Json LogCommand(const Args& args);
  keel::Json UICommand(const Args& args);
  // Presses and releases the pointer at a screen point, whatever is there.
  static keel::Json PressAt(keel::Engine& engine, const Args& args, const Driver& driver);
  keel::Json ScrollCommand(const Args& args);
  keel::Json FindCommand(const Args& args);
  keel::Json CameraCommand(const Args& args);
  // The phone's back button (Esc on the desktop).
  keel::Json BackCommand(const Args& args);
  keel::Json TypeCommand(const Args& args);
  bool RequireRunning(keel::Json* answer) const;
  // False (with the usage as the answer) unless args holds min to max words, the name included.
  static bool Arity(const Args& args, std::size_t min, std::size_t max, const std::string& usage,
                    keel::Json* answer);

  GameSession& session_;
  FakeClock* clock_;
  double frameSeconds_;
  std::function<void(double)> frameRunner_;
  std::map<std::string, Command> commands_;
  std::size_t logSerial_ = 0;
};

}  // namespace Oxbeam
