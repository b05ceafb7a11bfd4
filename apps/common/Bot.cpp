// The bot's turn: look at the screen, let the first rule that has something to do act, let a
// little time pass; now and then look over the yard for progress.
#include "Bot.h"

#include <cmath>
#include <ostream>

#include "BotPolicy.h"
#include "ScriptEngine.h"

namespace Oxbeam {
namespace {
constexpr double kAfterAction = 0.3;  // seconds a player takes to see what a press did
constexpr double kIdle = 2;           // seconds between looks when there is nothing to do
constexpr double kYardEvery = 10;     // seconds between looks over the sites and the dock
constexpr std::size_t kLastActions = 24;

// One JSON line per record: indent -1 keeps it on a single line, and the replace handler swaps
// invalid UTF-8 for a placeholder, where the default would throw.
std::string Dump(const keel::Json& j) {
  return j.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Rounds to whole seconds first: 3725.4 becomes 3725 and prints as 1:02:05.
std::string Clock(double seconds) {
  long s = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}
}  // namespace

// The order is also the order of the upgrade tour, which steps through this list by index.
const std::vector<std::string>& Bot::Sites() {
  static const std::vector<std::string> sites = {
      "木材采集区", "木材分拣",    "木材流水线1", "木材流水线2", "木材龙门架", "钢铁采集区",
      "钢铁分拣",   "钢铁流水线1", "钢铁流水线2", "钢材龙门架",  "船坞",       "金库"};
  return sites;
}

Bot::Bot(ScriptEngine& script, BotOptions options, std::ostream& progress)
    : script_(script), options_(options), progress_(progress) {}

// A missing answer becomes a ScriptEngine::Fail answer, so callers have JSON to read in either
// case.
keel::Json Bot::Command(const std::string& line) {
  std::optional<keel::Json> answer = script_.Execute(line);
  if (!answer) return ScriptEngine::Fail("no answer to " + line);
  return *answer;
}

// Moves both clocks of the bot. A failed run leaves them as they were and only sets gameEnded_,
// which Ended() reports after the next Observe().
void Bot::Advance(double seconds) {
  keel::Json answer = Command("run " + std::to_string(seconds));
  if (!answer.value("ok", false)) {
    gameEnded_ = true;
    return;
  }
  gameTime_ = answer.value("time", gameTime_);
  played_ = gameTime_ - startTime_;
  // Without a realTime in the answer the default cancels out and real_ stays as it was.
  real_ = answer.value("realTime", realStart_ + real_) - realStart_;
}

void Bot::Remember(const std::string& action) {
  lastActions_.push_back(Clock(played_) + " " + action);
  // The trace line must be written before the trim below; the 25th entry then pushes out the
  // oldest, leaving 24.
  if (options_.trace) progress_ << Dump({{"action", lastActions_.back()}}) << '\n';
  if (lastActions_.size() > kLastActions) lastActions_.pop_front();
}

// A refused click still counts as an action, and in failedActions_ as well. Many rules ignore the
// result and end their turn anyway, relying on their holds to avoid pressing again at once.
bool Bot::Click(const BotPanel& panel, const std::string& path, const std::string& why) {
  keel::Json answer = Command("click " + Quoted(panel.PathOf(path)));
  bool ok = answer.value("ok", false);
  ++actions_;
  if (!ok) ++failedActions_;
  Remember("click " + panel.PathOf(path) + " (" + why + ")" +
           (ok ? "" : ": " + answer.value("error", std::string("refused"))));
  return ok;
}

bool Bot::Tap(const std::string& object, const std::string& why) {
  keel::Json answer = Command("tap " + Quoted(object));
  // A tap can be accepted and still open nothing: "opening" false makes it a failure, while an
  // answer without that field passes.
  bool ok = answer.value("ok", false) && answer.value("opening", true);
  ++actions_;
  if (!ok) ++failedActions_;
  Remember("tap " + object + " (" + why + ")" +
           (ok ? "" : ": " + answer.value("error", std::string("nothing opened"))));
  return ok;
}

bool Bot::PressAt(const BotWidget& widget, const std::string& why) {
  // A widget without a screen position is neither pressed nor counted.
  if (!widget.at) return false;
  keel::Json answer = Command("press " + std::to_string(widget.at->first) + " " +
                              std::to_string(widget.at->second));
  bool ok = answer.value("ok", false);
  ++actions_;
  if (!ok) ++failedActions_;
  Remember("press at " + widget.path + " (" + why + ")" +
           (ok ? "" : ": " + answer.value("error", std::string("refused"))));
  return ok;
}

bool Bot::Look(const std::string& object) {
  return Command("camera " + Quoted(object)).value("ok", false);
}

keel::Json Bot::Find(const std::string& object) {
  return Command("find " + Quoted(object));
}

// A key that was never held is ready. Holds run on real seconds, so they still expire while the
// game's time scale is 0.
bool Bot::Ready(const std::string& key) const {
  auto it = holds_.find(key);
  return it == holds_.end() || real_ >= it->second;
}

// The latest call wins: a shorter hold replaces a longer one still running.
void Bot::Hold(const std::string& key, double seconds) {
  holds_[key] = real_ + seconds;
}

// A recent refusal blocks the purchase even if the money shown would cover it. With no usable
// display the price passes, and the attempt itself is the test.
bool Bot::CanPay(double price, const std::string& key) const {
  if (!Ready("refused:" + key)) return false;
  std::optional<double> money = Money();
  return !money || *money >= price;
}

void Bot::Attempted(const std::string& key, double price, bool forTask) {
  lastAttempt_ = key;
  lastAttemptAt_ = played_;
  lastAttemptPrice_ = price;
  lastAttemptForTask_ = forTask;
}

void Bot::SaveFor(double price) {
  // Rules call this again on each turn the purchase stays out of reach. Only the first call starts
  // the patience clock, or it would never run out; the price is updated each time.
  if (!saving_) saveSince_ = played_;
  saving_ = true;
  savePrice_ = price;
}

// Saving for 1000 with 1300 shown, a price of 300 passes and 301 does not. With no money shown, a
// price up to 250 passes once 600 game seconds have gone by. A pass there restarts the wait, so
// ask only right before buying.
bool Bot::MaySpend(double price) {
  if (!saving_) return true;
  if (std::optional<double> money = Money()) return *money - price >= savePrice_;
  if (price * 4 > savePrice_ || played_ - saveSince_ < kPatience) return false;
  saveSince_ = played_;
  return true;
}

// Links a shortfall to the last purchase pressed, if that was at most 5 game seconds ago. Clearing
// the attempt at the end keeps an offer that stays open for several turns from refusing it again.
void Bot::ShortfallSeen() {
  constexpr double kSoon = 5;
  if (lastAttempt_.empty() || played_ - lastAttemptAt_ > kSoon) return;
  Refused(lastAttempt_);
  if (lastAttemptForTask_) SaveFor(lastAttemptPrice_);
  Remember("not enough money for " + lastAttempt_);
  lastAttempt_.clear();
}

// Rebuilds the screen from nothing each turn: one command lists the panels, then one more reads
// each shown panel. Pointers to panels or widgets must not be kept across turns.
void Bot::Observe() {
  screen_.Clear();
  keel::Json open = Command("ui");
  if (!open.value("ok", false)) {
    gameEnded_ = true;
    return;
  }
  for (const keel::Json& p : open["panels"]) {
    if (!p.value("shown", false)) continue;
    std::string name = p.value("name", "");
    BotPanel& panel = screen_.Add(name, p.value("level", ""));
    panel.Read(Command("ui " + Quoted(name)));
  }
  ReadWallet();
}

// Money as the main screen or an open panel's wallet shows it.
void Bot::ReadWallet() {
  // Wallets are keyed by panel, so both UImain entries feed the same one.
  static const std::pair<const char*, const char*> kWallets[] = {
      {"UImain", "Num_money"},
      {"UImain", "GoldBar/txtMoney"},
      {"StudyUI", "Wallet/Money/Num"},
      {"StudyItemUI", "Wallet/Money/Num"},
  };
  if (const BotPanel* main = screen_.Panel("UImain"))
    if (std::optional<double> shown = main->Amount("Top/DiamondBar/Text_Diamond"))
      diamonds_ = shown;
  for (const auto& [panelName, tail] : kWallets) {
    const BotPanel* panel = screen_.Panel(panelName);
    const BotWidget* w = panel ? panel->FindEnding(tail) : nullptr;
    std::optional<double> shown = w ? ParseShownAmount(w->text) : std::nullopt;
    if (!shown) continue;
    // Inserts only at the first sighting, so first keeps the earliest figure. Once a later reading
    // differs from it, moved stays true for good.
    auto [it, added] = wallets_.try_emplace(panelName, Wallet{*shown, *shown, played_, false});
    Wallet& wallet = it->second;
    if (*shown != wallet.first) wallet.moved = true;
    wallet.last = *shown;
    wallet.readAt = played_;
  }
}

// Takes the latest reading among displays that have moved and were read within 10 game seconds.
// Empty means unknown, not zero, and callers treat the two differently.
std::optional<double> Bot::Money() const {
  constexpr double kFresh = 10;
  const Wallet* best = nullptr;
  for (const auto& [name, wallet] : wallets_)
    if (wallet.moved && played_ - wallet.readAt <= kFresh &&
        (!best || wallet.readAt > best->readAt))
      best = &wallet;
  return best ? std::optional<double>(best->last) : std::nullopt;
}

void Bot::SenseYard() {
  nextYardSense_ = played_ + kYardEvery;
  int levels = 0;
  std::optional<int> ships;
  for (const std::string& site : Sites()) {
    keel::Json found = Find(site);
    if (!found.value("ok", false) || !found.contains("components")) continue;
    for (const auto& [type, facts] : found["components"].items()) {
      if (facts.contains("level") && facts["level"].is_number_integer())
        levels += facts["level"].get<int>();
      if (facts.contains("ships") && facts["ships"].is_number_integer())
        ships = facts["ships"].get<int>();
    }
  }
  // siteLevels_ starts at -1, so the first look only sets the baseline and is not taken for
  // progress.
  if (siteLevels_ >= 0 && levels > siteLevels_) Progress("site level");
  siteLevels_ = levels;
  // The dock counts the ships of the running order; a drop means a new order began.
  if (ships) {
    // A count going from 3 to 5 adds two ships; a fall from 5 to 0 adds none and only moves the
    // baseline.
    if (shipsSeen_ >= 0 && *ships > shipsSeen_) {
      ships_ += *ships - shipsSeen_;
      if (!firstShip_) firstShip_ = played_;
      keel::Json line = {{"ship", ships_}, {"time", played_}, {"hours", played_ / 3600}};
      progress_ << Dump(line) << '\n' << std::flush;
      Progress("ship launched");
    }
    shipsSeen_ = *ships;
  }
}

void Bot::Progress(const std::string& what) {
  // Both clocks are stamped because Ended() tests each of them for a stall.
  lastProgress_ = played_;
  lastProgressReal_ = real_;
  (void)what;
}

keel::Json Bot::StageLine(int stage) const {
  keel::Json line = {{"stage", stage},
                     {"time", std::round(played_ * 10) / 10},
                     {"hours", played_ / 3600},
                     {"level", level_},
                     {"ships", ships_}};
  std::optional<double> money = Money();
  line["money"] = money ? keel::Json(*money) : keel::Json(nullptr);
  return line;
}

// The first stage read is where play began, not a stage reached: it prints no line and is not
// progress. Starting at 5, the first line printed is for stage 6. Equal or lower numbers are
// ignored.
void Bot::SawStage(int stage) {
  if (stage <= stage_) return;
  bool first = stage_ == 0;
  stage_ = stage;
  // Rules report stage + 1 after opening a chest, so the chest of stage 36 gives 37 and ends the
  // chain.
  if (stage_ > kLastStage) chainEnded_ = true;
  if (first) return;
  keel::Json line = StageLine(stage_);
  stageTimes_.push_back({{"stage", stage_}, {"time", line["time"]}});
  progress_ << Dump(line) << '\n' << std::flush;
  Progress("stage");
}

void Bot::SawLevel(int level) {
  // Level 0 means not read yet, so the first reading is no progress.
  if (level > level_ && level_ > 0) Progress("player level");
  if (level > level_) level_ = level;
}

void Bot::SawTaskClaimed() {
  // The claimed task no longer needs the purchase that was being saved for.
  StopSaving();
  Progress("task claimed");
}

std::optional<std::string> Bot::Ended() const {
  if (gameEnded_) return "game ended";
  if (chainEnded_ && !options_.playOn) return "finished";
  // A stage is complete once the next one is seen: a limit of 5 stops at stage 6.
  if (options_.untilStage > 0 && stage_ > options_.untilStage) return "stage reached";
  if (options_.hours > 0 && played_ >= options_.hours * 3600) return "time up";
  // A game held still for good plays no game time: real time finds it too.
  if (played_ - lastProgress_ >= options_.stallSeconds ||
      real_ - lastProgressReal_ >= options_.stallSeconds)
    return "soft-lock";
  return std::nullopt;
}

// Rule order is priority, and the first rule to return true ends the turn. Some return true just
// to wait, which also keeps the later rules from acting.
bool Bot::TakeTurn() {
  for (const BotRule& rule : BotRules())
    if (rule.act(*this)) return true;
  return false;
}

keel::Json Bot::Play() {
  // Running for zero seconds fetches the current clocks, which the next lines turn into the zero
  // points of this play. If real time reads 40 here, realStart_ becomes 40 and a later 43 gives
  // real_ 3.
  Advance(0);
  startTime_ = gameTime_;
  played_ = 0;
  realStart_ += real_;
  real_ = lastProgressReal_ = 0;
  // Sets the baselines for site levels and ships before the bot changes anything.
  SenseYard();
  while (true) {
    Observe();
    // Checked between looking and acting, so no rule works on the empty screen of a game that has
    // ended.
    if (std::optional<std::string> end = Ended()) return Summary(*end);
    // The order panel is where a finished order is claimed and the dock's count starts again:
    // the launched ships are counted before that.
    if (screen_.Has("ShipOrderUI")) SenseYard();
    bool acted = TakeTurn();
    Advance(acted ? kAfterAction : kIdle);
    if (played_ >= nextYardSense_) SenseYard();
  }
}

keel::Json Bot::Summary(const std::string& result) {
  bool ok = result != "soft-lock" && result != "game ended";
  keel::Json summary = {{"ok", ok},
                        {"result", result},
                        {"stage", stage_},
                        {"time", played_},
                        {"hours", played_ / 3600},
                        {"level", level_},
                        {"ships", ships_},
                        {"actions", actions_},
                        {"refusedActions", failedActions_},
                        {"stages", stageTimes_}};
  std::optional<double> money = Money();
  summary["money"] = money ? keel::Json(*money) : keel::Json(nullptr);
  summary["firstShip"] = firstShip_ ? keel::Json(*firstShip_) : keel::Json(nullptr);
  // Only a soft-lock carries the details for finding out where play got stuck: open panels, task
  // bar and last actions.
  if (result == "soft-lock") {
    summary["error"] = "no progress for " + std::to_string(std::lround(options_.stallSeconds)) +
                       " simulated seconds";
    summary["panels"] = screen_.Names();
    keel::Json bar = keel::Json::object();
    if (const BotPanel* main = screen_.Panel("UImain")) {
      for (const char* w : {"Text_Des", "Text_Task", "Button_Claim", "Button_Go",
                            "Button_GetReward", "TaskJdFinish"})
        if (const BotWidget* shown = main->FindEnding(w))
          bar[w] = shown->text.empty() ? keel::Json(true) : keel::Json(shown->text);
    }
    summary["taskBar"] = bar;
    summary["lastActions"] = lastActions_;
  }
  return summary;
}

}  // namespace Oxbeam
