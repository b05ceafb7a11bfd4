// The autoplay bot: plays the running game as a player would, through the script's own
// commands only (ui, click, tap, find, camera and run), never through the game's code. It
// watches for progress (tasks claimed, player levels, site levels, ships launched), prints one
// JSON line per task stage reached and stops with a soft-lock report after a simulated hour
// without any.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BotScreen.h"
#include "engine/Json.h"

namespace Oxbeam {

class ScriptEngine;

struct BotOptions {
  int untilStage = 0;          // stop once this task stage is completed (0: play the whole chain)
  double hours = 0;            // stop after this many simulated hours (0: no limit)
  bool ads = false;            // watch the advertisements the game offers (declined otherwise)
  double stallSeconds = 3600;  // no progress for this long is a soft-lock
  bool trace = false;          // print every action as it is taken
  bool playOn = false;         // after the task chain's end, go on playing until the hours are up
};

// What the rules remember between turns.
struct BotMemory {
  enum class Errand { None, Task, Tour, Vault, Research, NeededResearch };
  Errand errand = Errand::None;  // why the site or research panel now open was opened
  std::string taskText;          // the task bar's text when the bot went to the task
  std::string site;              // the site the bot went to or tapped
  std::size_t tourNext = 0;      // the next site the upgrade tour visits
  int purchasesThisVisit = 0;
};

class Bot {
 public:
  // The twelve sites the player sees in the yard, by their scene names.
  static const std::vector<std::string>& Sites();
  static constexpr int kLastStage = 36;

  Bot(ScriptEngine& script, BotOptions options, std::ostream& progress);
  // Plays until the chain ends, the stage or hour limit is reached, a soft-lock or the game
  // ends; the summary (ok false for a soft-lock or a game that ended).
  keel::Json Play();

  // --- what the rules see
  const BotScreen& Screen() const { return screen_; }
  const BotOptions& Options() const { return options_; }
  double Now() const { return played_; }
  // The money a display showed in the last few seconds; only displays that have been seen to
  // move count (a figure that never changes tells nothing).
  std::optional<double> Money() const;
  // The diamonds the main screen showed last.
  std::optional<double> Diamonds() const { return diamonds_; }
  int Stage() const { return stage_; }  // 0 until the task panel was read
  int Level() const { return level_; }  // 0 until the level panel was read
  BotMemory& Memory() { return memory_; }

  // --- what the rules do; each is kept in the last actions with its reason
  bool Click(const BotPanel& panel, const std::string& path, const std::string& why);
  bool Tap(const std::string& object, const std::string& why);
  // Presses wherever the widget's pivot is on the screen (a pointing finger's tip).
  bool PressAt(const BotWidget& widget, const std::string& why);
  // Drags the view so that object is in the middle of the screen.
  bool Look(const std::string& object);
  keel::Json Find(const std::string& object);
  // Cool-downs: Ready until Hold(key, s) was called less than s seconds ago.
  bool Ready(const std::string& key) const;
  void Hold(const std::string& key, double seconds);
  // Whether a price looks payable: the money shown covers it, or (where no money is shown)
  // an attempt on this key has not failed lately.
  bool CanPay(double price, const std::string& key) const;
  void Refused(const std::string& key) { Hold("refused:" + key, kRetrySeconds); }
  // A purchase was pressed; a money shortfall seen soon after refuses it.
  void Attempted(const std::string& key, double price, bool forTask);
  void ShortfallSeen();
  // Saving for the task: while the task's purchase is out of reach, other purchases have to
  // leave its price in the wallet; where no money is shown, only an item of at most a quarter
  // of it is bought, once per patience.
  void SaveFor(double price);
  void StopSaving() { saving_ = false; }
  bool MaySpend(double price);
  static constexpr double kPatience = 600;

  // --- what the rules learn from what they read
  void SawStage(int stage);
  void SawLevel(int level);
  void SawTaskClaimed();
  void SawChainEnd() { chainEnded_ = true; }

  static constexpr double kRetrySeconds = 30;

 private:
  keel::Json Command(const std::string& line);
  void Advance(double seconds);
  void Observe();
  void ReadWallet();
  void SenseYard();
  void Progress(const std::string& what);
  bool TakeTurn();
  std::optional<std::string> Ended() const;
  keel::Json Summary(const std::string& result);
  keel::Json StageLine(int stage) const;
  void Remember(const std::string& action);

  ScriptEngine& script_;
  BotOptions options_;
  std::ostream& progress_;
  BotScreen screen_;
  BotMemory memory_;
  double startTime_ = 0, gameTime_ = 0, played_ = 0;
  // Real seconds of play: what the bot's own waits count, since a game the guide holds still
  // (time scale 0) plays no game time while the bot reads on.
  double realStart_ = 0, real_ = 0, lastProgressReal_ = 0;
  double lastProgress_ = 0, nextYardSense_ = 0;
  struct Wallet {
    double first = 0, last = 0, readAt = 0;
    bool moved = false;
  };
  std::map<std::string, Wallet> wallets_;  // by the panel that shows it
  std::optional<double> diamonds_;
  std::string lastAttempt_;
  double lastAttemptAt_ = 0, lastAttemptPrice_ = 0;
  bool lastAttemptForTask_ = false;
  bool saving_ = false;
  double savePrice_ = 0, saveSince_ = 0;
  int stage_ = 0, level_ = 0, siteLevels_ = -1, shipsSeen_ = -1, ships_ = 0;
  std::optional<double> firstShip_;
  bool chainEnded_ = false, gameEnded_ = false;
  int actions_ = 0, failedActions_ = 0;
  std::map<std::string, double> holds_;
  std::deque<std::string> lastActions_;
  std::vector<keel::Json> stageTimes_;
};

}  // namespace Oxbeam
