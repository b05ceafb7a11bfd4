// The greedy player. While the tutorial runs it follows the guide: on through each dialog, a
// tap where the finger points. Then pop-ups are answered first (advertisements, rewards,
// offers), then the panel the bot opened is worked (build, buy, upgrade, research), then the
// main screen: claim the task, take the stage reward, follow the task bar, raise the vault at
// its limit, keep research running, look in on the daily rewards, and tour the sites for the
// cheapest upgrade. Advertisements are watched only with --ads.
#include "BotPolicy.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "Bot.h"

namespace Oxbeam {
namespace {

using Errand = BotMemory::Errand;

// ---- small helpers over the screen

// The panel if it is the pop-up in front: the one a player's press would reach.
const BotPanel* Shown(Bot& bot, const char* name) {
  const BotPanel* top = bot.Screen().TopPopUp();
  return top && top->Name() == name ? top : nullptr;
}

// Presses the first of the buttons the panel shows; false when it shows none of them. A
// button pressed a moment ago is passed over: a press that changed nothing is not repeated.
bool PressFirst(Bot& bot, const BotPanel& panel, std::initializer_list<std::string_view> paths,
                const std::string& why) {
  for (std::string_view path : paths) {
    std::string key = "press " + panel.PathOf(path);
    if (!panel.CanPress(path) || !bot.Ready(key)) continue;
    bot.Hold(key, 5);
    bot.Click(panel, std::string(path), why);
    return true;
  }
  return false;
}

// Closes a panel through whatever close button it shows; a panel on its way out is left to
// its closing animation.
bool Close(Bot& bot, const BotPanel& panel, const std::string& why) {
  std::string closing = "closing " + panel.Name();
  if (!bot.Ready(closing)) return true;
  for (const char* tail : {"CloseBtn", "btnClose", "Button_Close", "btnNo"})
    if (const BotWidget* w = panel.FindEnding(tail); w && w->interactable.value_or(false)) {
      bot.Hold(closing, 1.5);
      bot.Click(panel, w->path, why);
      return true;
    }
  return false;
}

// A purchase: pressed only when the price looks payable; the key names what is bought, so a
// refusal (the game's money shortfall) holds that purchase back for a while. What the task
// needs and cannot be paid yet is saved for; anything else must not eat into those savings.
enum class For { Task, Other };
bool Buy(Bot& bot, const BotPanel& panel, const std::string& button, std::optional<double> price,
         const std::string& key, const std::string& why, For purpose) {
  if (!panel.CanPress(button)) return false;
  double cost = price.value_or(0);
  if (!bot.CanPay(cost, key)) {
    if (purpose == For::Task) bot.SaveFor(cost);
    return false;
  }
  if (!bot.Ready("bought " + key)) return true;  // wait to see what the last press did
  if (purpose == For::Other && !bot.MaySpend(cost)) return false;
  bot.Hold("bought " + key, 2);
  bot.Attempted(key, cost, purpose == For::Task);
  bot.Click(panel, button, why);
  return true;
}

// ---- the tutorial: while its mask is up the guide leads and covers everything else

bool FollowTheGuide(Bot& bot) {
  const BotScreen& screen = bot.Screen();
  if (!screen.Has("UIGuideMask")) return false;
  if (const BotPanel* finger = screen.Panel("UIFinger")) {
    if (const BotWidget* tip = finger->Find("btnFinger"); tip && bot.Ready("guide finger")) {
      bot.Hold("guide finger", 1);
      bot.PressAt(*tip, "tap where the guide points");
    }
    return true;
  }
  if (const BotPanel* dialog = screen.Panel("UIDialog")) {
    // A tap anywhere shows the whole message, the next one reads on.
    if (const BotWidget* text = dialog->FindEnding("txtMsg"); text && bot.Ready("guide dialog")) {
      bot.Hold("guide dialog", 1);
      bot.PressAt(*text, "read on");
    }
    return true;
  }
  return true;  // the guide shows the yard at work: wait for its next step
}

// ---- pop-ups the game opens by itself

bool Advertisement(Bot& bot) {
  const BotPanel* ad = bot.Screen().Panel("AdScreen");  // above every panel
  if (!ad) return false;
  if (PressFirst(bot, *ad, {"CloseBtn"}, "the advertisement is over")) return true;
  if (!bot.Options().ads && PressFirst(bot, *ad, {"SkipBtn"}, "no advertisements")) return true;
  return true;  // sit through it
}

bool StageReward(Bot& bot) {
  const BotPanel* p = Shown(bot, "TaskRewardUI");
  if (!p) return false;
  if (bot.Options().ads && bot.Ready("ad:TaskRewardUI")) {
    bot.Hold("ad:TaskRewardUI", 30);
    if (PressFirst(bot, *p, {"Bg/Button_Claim2"}, "double the stage chest")) return true;
  }
  return PressFirst(bot, *p, {"Bg/Button_Claim"}, "take the stage chest") || Close(bot, *p, "");
}

bool LevelPanel(Bot& bot) {
  const BotPanel* p = Shown(bot, "LvUI");
  if (!p) return false;
  if (std::optional<double> level = p->Amount("Bg/Ribbon/LvText"))
    bot.SawLevel(static_cast<int>(*level));
  return Close(bot, *p, "level seen");
}

bool OfflineEarnings(Bot& bot) {
  const BotPanel* p = Shown(bot, "OfflineUI");
  if (!p) return false;
  if (bot.Options().ads && bot.Ready("ad:OfflineUI")) {
    bot.Hold("ad:OfflineUI", 30);
    if (PressFirst(bot, *p, {"Bg/Button_AD"}, "double the offline earnings")) return true;
  }
  return PressFirst(bot, *p, {"Bg/Button_get"}, "take the offline earnings") || Close(bot, *p, "");
}

bool RatingPrompt(Bot& bot) {
  const BotPanel* p = Shown(bot, "UIFiveStar");
  return p && Close(bot, *p, "not now");
}

bool DailyRewards(Bot& bot) {
  const BotPanel* p = Shown(bot, "UIRewardPanel");
  if (!p) return false;
  bool ads = bot.Options().ads;
  if (p->Shows("DailyPanel")) {
    if (PressFirst(bot, *p, {ads ? "DailyPanel/Ready/btnAds" : "", "DailyPanel/Ready/btnClaim"},
                   "today's reward"))
      return true;
    if (bot.Ready("online tab")) {
      bot.Hold("online tab", 60);
      if (PressFirst(bot, *p, {"Tabs/btnOnline"}, "look at the online rewards")) return true;
    }
  }
  if (p->Shows("OnlinePanel") &&
      PressFirst(bot, *p, {"OnlinePanel/btnOnlineClaim"}, "the online reward"))
    return true;
  return Close(bot, *p, "nothing more to take");
}

// The money, diamond, double-income and halving offers, the shop and the ship catalogue:
// watched with --ads, else closed. A money offer that opens right after a purchase is the
// game's money shortfall: that purchase waits.
bool Offers(Bot& bot) {
  struct Offer {
    const char* panel;
    const char* watch;
  };
  static const Offer kOffers[] = {{"GetMoneyUI", "Bg/Button_Claim"},
                                  {"GetDiamondUI", "Bg/Button_Claim"},
                                  {"TimeHalvedUI", "Bg/Button_Claim"},
                                  {"DoubleRewardUI", "Bg/Button_AD"},
                                  {"ShopUI", nullptr},
                                  {"TJUI", nullptr},
                                  {"ShipItemUI", nullptr},
                                  {"OrderSkipUI", nullptr}};
  for (const Offer& offer : kOffers) {
    const BotPanel* p = Shown(bot, offer.panel);
    if (!p) continue;
    if (std::string(offer.panel) == "GetMoneyUI") bot.ShortfallSeen();
    std::string key = std::string("ad:") + offer.panel;
    if (bot.Options().ads && offer.watch && bot.Ready(key)) {
      bot.Hold(key, 60);
      if (PressFirst(bot, *p, {offer.watch}, "watch for the offer")) return true;
    }
    return Close(bot, *p, "declined") || true;
  }
  return false;
}

// ---- the panels the bot opens

// The task panel: its stage number, claims, the stage chest when every task is claimed.
bool TaskPanel(Bot& bot) {
  const BotPanel* p = Shown(bot, "UITask");
  if (!p) return false;
  if (std::optional<std::pair<double, double>> stage =
          ParseShownCounter(p->Text("Bg/Header/txtStage")))
    bot.SawStage(static_cast<int>(stage->first));
  for (const std::string& row : p->Rows("Bg/ScrollView/Content"))
    if (p->CanPress(row + "/btnClaim")) {
      bot.Click(*p, row + "/btnClaim", "claim " + p->Text(row + "/txtDes"));
      bot.SawTaskClaimed();
      return true;
    }
  std::optional<std::pair<double, double>> done = ParseShownCounter(p->Text("Bg/txtProgress"));
  if (done && done->second > 0 && done->first >= done->second && p->CanPress("Bg/btnBox")) {
    int stage = bot.Stage();
    bot.Click(*p, "Bg/btnBox", "open the stage chest");
    if (stage > 0) bot.SawStage(stage + 1);
    return true;
  }
  return Close(bot, *p, "stage noted");
}

bool BusyPanels(Bot& bot) {
  if (const BotPanel* p = Shown(bot, "BuildBusy")) {
    bot.Hold("build slot", 30);
    return Close(bot, *p, "the construction slot is taken") || true;
  }
  if (const BotPanel* p = Shown(bot, "StudyBusy")) {
    bot.Hold("research slot", 60);
    return Close(bot, *p, "a research runs") || true;
  }
  return false;
}

bool BuildPanel(Bot& bot) {
  const BotPanel* p = Shown(bot, "BuildUI");
  if (!p) return false;
  std::string site = p->Text("Bg/Header/Title");
  For purpose = bot.Memory().errand == Errand::Task ? For::Task : For::Other;
  if (bot.Ready("build slot") &&
      Buy(bot, *p, "Bg/Button_unlock", p->Amount("Bg/Button_unlock/Price/Num"), "build " + site,
          "build " + site, purpose))
    return true;
  if (PressFirst(bot, *p, {"Bg/Button_red"}, "the research " + site + " needs")) {
    bot.Memory().errand = Errand::NeededResearch;
    return true;
  }
  return Close(bot, *p, p->Shows("Bg/Button_Diamond") ? "under construction" : "not yet");
}

// One upgrade item row of the site panel.
struct ItemRow {
  std::string path, name;
  std::optional<double> price;
  bool buyable = false, finger = false;
};

std::vector<ItemRow> ItemRows(const BotPanel& p) {
  std::vector<ItemRow> rows;
  for (const std::string& row : p.Rows("Bg/UpgradeBg/List/Content")) {
    ItemRow r{row, p.Text(row + "/Name"), p.Amount(row + "/Button_buy/Price/Num"),
              p.CanPress(row + "/Button_buy"), p.Shows(row + "/Finger")};
    rows.push_back(std::move(r));
  }
  return rows;
}

// The item the task asks for: the one the panel points at, else the one the task names.
const ItemRow* TaskItem(const std::vector<ItemRow>& rows, const std::string& taskText) {
  for (const ItemRow& r : rows)
    if (r.finger) return &r;
  const ItemRow* best = nullptr;
  for (const ItemRow& r : rows)
    if (!r.name.empty() && taskText.find(r.name) != std::string::npos &&
        (!best || r.name.size() > best->name.size()))
      best = &r;
  return best;
}

const ItemRow* Cheapest(const std::vector<ItemRow>& rows) {
  const ItemRow* best = nullptr;
  for (const ItemRow& r : rows)
    if (r.buyable && r.price && (!best || *r.price < *best->price)) best = &r;
  return best;
}

// The staff tab: a staff level whenever the diamonds shown cover it, then back to the items.
bool StaffTab(Bot& bot, const BotPanel& p, const std::string& site) {
  const char* button = "Bg/StaffBg/Card/StaffBtn";
  std::optional<double> price = p.Amount(std::string(button) + "/Price/Num");
  std::optional<double> diamonds = bot.Diamonds();
  if (price && diamonds && *diamonds >= *price && bot.Ready("staff bought " + site)) {
    bot.Hold("staff bought " + site, 2);
    if (PressFirst(bot, p, {button}, "a staff level for " + site)) return true;
  }
  return PressFirst(bot, p, {"Bg/Tabs/Toggle_Upgrade"}, "back to the items") ||
         Close(bot, p, "staff seen at " + site);
}

bool UpgradePanel(Bot& bot) {
  const BotPanel* p = Shown(bot, "BuildingUpgradeUI");
  if (!p) return false;
  BotMemory& memory = bot.Memory();
  std::string site = p->Text("Bg/Header/Name");
  if (p->Shows("Bg/StaffBg/Card")) return StaffTab(bot, *p, site);
  std::vector<ItemRow> rows = ItemRows(*p);
  bool forTask = memory.errand == Errand::Task;
  const ItemRow* target = forTask ? TaskItem(rows, memory.taskText) : nullptr;
  const ItemRow* cheapest = Cheapest(rows);
  auto buy = [&](const ItemRow& r, const char* why, For purpose) {
    return Buy(bot, *p, r.path + "/Button_buy", r.price, "item " + site + "/" + r.name,
               std::string(why) + " " + r.name, purpose);
  };
  // The task's item first; while it is out of reach, items that cost at most half of it. A
  // task to raise the site needs every item of the level: the cheapest first.
  if (target && target->buyable) {
    if (buy(*target, "the task's item", For::Task)) return true;
    if (cheapest && cheapest->price && target->price && *cheapest->price * 2 <= *target->price &&
        buy(*cheapest, "meanwhile", For::Other))
      return true;
  } else if (cheapest && (forTask || memory.purchasesThisVisit < 5) &&
             buy(*cheapest, forTask ? "towards the next level:" : "the cheapest item",
                 forTask ? For::Task : For::Other)) {
    ++memory.purchasesThisVisit;
    return true;
  }
  // Every item of the level is bought: the level upgrade, or the research it waits for.
  const char* box = "Bg/UpgradeBg/UpgradeBox/";
  if (bot.Ready("build slot") && Buy(bot, *p, std::string(box) + "Button_upgradeB",
                                     p->Amount(std::string(box) + "FeeLine/Num"), "level " + site,
                                     "raise " + site, forTask ? For::Task : For::Other))
    return true;
  if (PressFirst(bot, *p, {"Bg/UpgradeBg/UpgradeBox/Button_UNLOCK"},
                 "the research " + site + " needs")) {
    memory.errand = Errand::NeededResearch;
    return true;
  }
  // Now and then a look at the staff, who raise the site's income and speed for diamonds.
  if (bot.Ready("staff " + site) && p->CanPress("Bg/Tabs/Toggle_Staff")) {
    bot.Hold("staff " + site, 600);
    return bot.Click(*p, "Bg/Tabs/Toggle_Staff", "look at the staff") || true;
  }
  return Close(bot, *p, "done at " + site);
}

bool VaultPanel(Bot& bot) {
  const BotPanel* p = Shown(bot, "VaultUI");
  if (!p) return false;
  if (bot.Memory().errand != Errand::Vault) bot.ShortfallSeen();  // the trip at the limit
  if (bot.Ready("build slot") &&
      Buy(bot, *p, "Bg/List/Button_upgrade", p->Amount("Bg/List/Button_upgrade/Price/Num"), "vault",
          "raise the vault", For::Task))
    return true;
  if (PressFirst(bot, *p, {"Bg/List/Button_unloclk"}, "the research the vault needs")) {
    bot.Memory().errand = Errand::NeededResearch;
    return true;
  }
  return Close(bot, *p, "the vault waits");
}

// The research tree: start the chosen item if it can start, else choose the cheapest node
// that can start; close when nothing can.
bool ResearchTree(Bot& bot, const BotPanel& p) {
  const char* info = "Bg/Info/";
  std::string title = p.Text(std::string(info) + "Title");
  if (bot.Ready("research slot") &&
      Buy(bot, p, std::string(info) + "Button_unlock",
          p.Amount(std::string(info) + "Button_unlock/Price/Num"), "research " + title,
          "research " + title,
          bot.Memory().errand == Errand::NeededResearch ? For::Task : For::Other))
    return true;
  if (p.CanPress(std::string(info) + "Button_moveto") && bot.Ready("moveto " + title)) {
    bot.Hold("moveto " + title, 30);
    return bot.Click(p, std::string(info) + "Button_moveto", "its prerequisite first") || true;
  }
  // Nodes that can start show the blue mark; pick the cheapest not chosen yet.
  std::optional<std::string> best;
  double bestPrice = std::numeric_limits<double>::infinity();
  for (const BotWidget& w : p.Widgets()) {
    std::string_view path = w.path;
    constexpr std::string_view kBlue = "/Blue";
    if (path.size() <= kBlue.size() || path.substr(path.size() - kBlue.size()) != kBlue) continue;
    std::string node(path.substr(0, path.size() - kBlue.size()));
    if (p.Shows(node + "/Selected")) continue;
    double price = p.Amount(node + "/Price/Num").value_or(0);
    if (price < bestPrice) bestPrice = price, best = node;
  }
  if (best && bot.Ready("research slot") && bot.Ready("choose " + *best)) {
    bot.Hold("choose " + *best, 20);
    return bot.Click(p, *best, "choose a research") || true;
  }
  return Close(bot, p, "no research to start here");
}

bool ResearchPanels(Bot& bot) {
  if (const BotPanel* tree = Shown(bot, "StudyItemUI")) return ResearchTree(bot, *tree);
  const BotPanel* p = Shown(bot, "StudyUI");
  if (!p) return false;
  // Constructions the overview offers, then the first research site with items left.
  for (const std::string& row : p->Rows("Bg/List/Content/LockedList"))
    if (Buy(bot, *p, row + "/BtnBg/buildBtn", p->Amount(row + "/Price/Num"),
            "build " + p->Text(row + "/Name"), "build " + p->Text(row + "/Name"), For::Other))
      return true;
  for (const std::string& row : p->Rows("Bg/List/Content/UnlockedList")) {
    std::optional<std::pair<double, double>> count = ParseShownCounter(p->Text(row + "/Count"));
    std::string key = "tree " + p->Text(row + "/Name");
    if (!p->CanPress(row + "/Button_study") || !bot.Ready(key)) continue;
    if (count && count->first >= count->second) continue;
    bot.Hold(key, 300);
    // The research a task waits for was the tree the jump opened: the trees looked through
    // from here are an ordinary look, which leaves the task's savings alone.
    bot.Memory().errand = Errand::Research;
    return bot.Click(*p, row + "/Button_study", "look for a research") || true;
  }
  return Close(bot, *p, "no research to start");
}

// The order panel: claim a finished order; with none running, accept the order that pays most
// per ship.
bool OrderPanel(Bot& bot) {
  const BotPanel* p = Shown(bot, "ShipOrderUI");
  if (!p) return false;
  const std::string rows = "Bg/Orders";
  for (const std::string& row : p->Rows(rows))
    if (PressFirst(bot, *p, {row + "/ClaimBtn"}, "the order is done")) return true;
  bool running = false;
  for (const std::string& row : p->Rows(rows))
    running = running || p->Shows(row + "/RunningText") || p->Shows(row + "/SkipBtn");
  std::optional<std::string> best;
  double bestPay = -1;
  for (const std::string& row : p->Rows(rows)) {
    if (running || !p->CanPress(row + "/AcceptBtn")) continue;
    double ships = std::max(1.0, p->Amount(row + "/Count").value_or(1));
    double pay = p->Amount(row + "/BaseReward/Num").value_or(0) +
                 p->Amount(row + "/ExtraReward/Num").value_or(0);
    if (pay / ships > bestPay) bestPay = pay / ships, best = row;
  }
  if (best &&
      PressFirst(bot, *p, {*best + "/AcceptBtn"},
                 "accept " + p->Text(*best + "/ShipName") + " " + p->Text(*best + "/Count")))
    return true;
  bot.Hold("orders", 60);
  return Close(bot, *p, running ? "an order runs" : "no order to take");
}

bool OtherPanels(Bot& bot) {
  const BotPanel* top = bot.Screen().TopPopUp();
  return top && Close(bot, *top, "not needed");
}

// ---- the main screen

const BotPanel* MainScreen(Bot& bot) {
  const BotPanel* main = bot.Screen().Panel("UImain");
  return main && !bot.Screen().TopPopUp() ? main : nullptr;
}

bool ClaimTask(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  if (!m || !m->CanPress("Bottom/TaskBar/Button_Claim")) return false;
  bot.Click(*m, "Bottom/TaskBar/Button_Claim", "claim " + m->Text("Bottom/TaskBar/Text_Des"));
  bot.SawTaskClaimed();
  return true;
}

bool TakeStageChest(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  const BotWidget* chest = m ? m->FindEnding("Button_GetReward") : nullptr;
  if (!chest || !chest->interactable.value_or(false)) return false;
  int stage = bot.Stage();
  bot.Click(*m, chest->path, "the stage is complete");
  if (stage > 0) bot.SawStage(stage + 1);
  return true;
}

bool LearnStage(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  if (m && bot.Level() == 0 && m->CanPress("Level/LvBtn") && bot.Ready("level check")) {
    bot.Hold("level check", 900);
    return bot.Click(*m, "Level/LvBtn", "which level is this") || true;
  }
  if (!m || (bot.Stage() > 0 && !bot.Ready("stage check"))) return false;
  if (!m->CanPress("Bottom/Button_Task")) {
    // The task button goes when the chain is over.
    if (bot.Stage() > 0 && !m->Shows("Bottom/TaskBar")) bot.SawChainEnd();
    return false;
  }
  bot.Hold("stage check", 900);
  return bot.Click(*m, "Bottom/Button_Task", "which stage is this") || true;
}

bool GoToTask(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  if (!m || !m->CanPress("Bottom/TaskBar/Button_Go") || !bot.Ready("task")) return false;
  bot.Hold("task", 20);
  BotMemory& memory = bot.Memory();
  memory.errand = Errand::Task;
  std::string text = m->Text("Bottom/TaskBar/Text_Des");
  if (text != memory.taskText) bot.StopSaving();  // a new task: save for what it needs
  memory.taskText = text;
  memory.purchasesThisVisit = 0;
  return bot.Click(*m, "Bottom/TaskBar/Button_Go", memory.taskText) || true;
}

bool VaultAtLimit(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  if (!m || !bot.Money() || !bot.Ready("vault") || !bot.Ready("build slot")) return false;
  keel::Json vault = bot.Find("金库");
  double limit = 0;
  if (vault.value("ok", false))
    for (const auto& [type, facts] : vault["components"].items())
      if (facts.contains("moneyLimit")) limit = facts["moneyLimit"].get<double>();
  bot.Hold("vault", 30);
  if (limit <= 0 || *bot.Money() < limit * 0.999) return false;
  bot.Memory().errand = Errand::Vault;
  bot.Look("金库");
  return bot.Tap("金库", "money is at the limit") || true;
}

bool KeepResearching(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  const BotWidget* button = m ? m->FindEnding("Button_Study") : nullptr;
  if (!button || !button->interactable.value_or(false) || !bot.Ready("research slot") ||
      !bot.Ready("look for research"))
    return false;
  bot.Hold("look for research", 120);
  bot.Memory().errand = Errand::Research;
  return bot.Click(*m, button->path, "keep research running") || true;
}

// The order button: at once when it shows a finished order, else now and then to take one.
bool VisitOrders(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  const BotWidget* button = m ? m->FindEnding("Button_order") : nullptr;
  if (!button || !button->interactable.value_or(false)) return false;
  bool done = m->FindEnding("tip_order") != nullptr;
  bool running = m->FindEnding("OrderJd") != nullptr;
  if (!done && (running || !bot.Ready("orders"))) return false;
  bot.Hold("orders", 60);
  return bot.Click(*m, button->path, done ? "claim the order" : "take an order") || true;
}

// With --ads: the boosts and side offers the main screen shows, each looked at now and then
// (the offer panels themselves are watched by the offers rule).
bool WatchOffers(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  if (!m || !bot.Options().ads) return false;
  // Double income while it does not run (its badge shows the time left while it does).
  if (!m->Shows("Boosts/Button_DoubleM/Bg") && bot.Ready("offer Boosts/Button_DoubleM") &&
      m->CanPress("Boosts/Button_DoubleM")) {
    bot.Hold("offer Boosts/Button_DoubleM", 120);
    return bot.Click(*m, "Boosts/Button_DoubleM", "double the income") || true;
  }
  for (const char* offer :
       {"SideOffers/TimeHalve", "SideOffers/GetMoney", "SideOffers/GetDiamond"}) {
    std::string key = std::string("offer ") + offer;
    if (!m->CanPress(offer) || !bot.Ready(key)) continue;
    bot.Hold(key, 120);
    return bot.Click(*m, offer, "the side offer") || true;
  }
  return false;
}

bool VisitDailyRewards(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  const BotWidget* button = m ? m->FindEnding("Button_Reward") : nullptr;
  if (!button || !button->interactable.value_or(false) || !bot.Ready("daily")) return false;
  bot.Hold("daily", 600);
  return bot.Click(*m, button->path, "daily and online rewards") || true;
}

// Visits the built sites in turn and buys the cheapest item in each.
bool UpgradeTour(Bot& bot) {
  const BotPanel* m = MainScreen(bot);
  if (!m || !bot.Ready("tour")) return false;
  bot.Hold("tour", 30);
  BotMemory& memory = bot.Memory();
  const std::vector<std::string>& sites = Bot::Sites();
  for (std::size_t tried = 0; tried < sites.size(); ++tried) {
    const std::string& site = sites[memory.tourNext++ % sites.size()];
    if (site == "金库") continue;  // raised when the money is at its limit
    keel::Json found = bot.Find(site);
    bool built = false, tappable = false;
    if (found.value("ok", false))
      for (const auto& [type, facts] : found["components"].items()) {
        if (facts.contains("level")) built = facts["level"].get<int>() > 0;
        if (facts.contains("enabled") && type == "BoxCollider")
          tappable = facts["enabled"].get<bool>();
        if (facts.contains("tapArea")) tappable = facts["tapArea"].get<bool>();
      }
    if (!built || !tappable) continue;
    memory.errand = Errand::Tour;
    memory.site = site;
    memory.purchasesThisVisit = 0;
    bot.Look(site);
    return bot.Tap(site, "look for a cheap upgrade") || true;
  }
  return false;
}

}  // namespace

const std::vector<BotRule>& BotRules() {
  static const std::vector<BotRule> rules = {
      {"follow the guide", FollowTheGuide},
      {"sit through or skip the advertisement", Advertisement},
      {"take the stage chest", StageReward},
      {"note the level", LevelPanel},
      {"take the offline earnings", OfflineEarnings},
      {"answer the rating prompt", RatingPrompt},
      {"take the daily and online rewards", DailyRewards},
      {"take or decline an offer", Offers},
      {"claim in the task panel", TaskPanel},
      {"leave a busy slot alone", BusyPanels},
      {"build the site", BuildPanel},
      {"buy upgrades and raise the site", UpgradePanel},
      {"raise the vault", VaultPanel},
      {"start a research", ResearchPanels},
      {"claim and accept orders", OrderPanel},
      {"close any other panel", OtherPanels},
      {"claim the task", ClaimTask},
      {"take the stage reward", TakeStageChest},
      {"learn the task stage", LearnStage},
      {"go to the task", GoToTask},
      {"raise the vault at its limit", VaultAtLimit},
      {"keep research running", KeepResearching},
      {"keep an order running", VisitOrders},
      {"watch the offers (with --ads)", WatchOffers},
      {"look in on the daily rewards", VisitDailyRewards},
      {"tour the sites for the cheapest upgrade", UpgradeTour},
  };
  return rules;
}

}  // namespace Oxbeam
