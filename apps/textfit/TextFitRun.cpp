// The run of the text-fit check: languages, fresh saves, the script's lines and its own
// commands ("fit", "open"), the figures and the report.
#include "TextFitRun.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "GameSession.h"
#include "ScriptEngine.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Text.h"
#include "guide/UIGuideMask.h"
#include "orders/OrderUI.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"
#include "screens/SaveProblemUI.h"

namespace Oxbeam::textfit {
namespace {

// Every column of the language table with the device language that reads it.
const std::vector<std::pair<std::string, int>> kLanguages = {
    {"English", 10},  {"Chinese", 40}, {"ChineseTraditional", 41}, {"German", 15},
    {"Spanish", 34},  {"French", 14},  {"Indonesian", 20},         {"Italian", 21},
    {"Japanese", 22}, {"Korean", 23},  {"Portuguese", 28},         {"Russian", 30},
    {"Thai", 36},     {"Turkish", 37}, {"Vietnamese", 39},
};

// Templates drawn in the scene rather than in a panel (a worker's floating pay), which the check
// does not measure.
const std::set<std::string> kNotMeasured = {"引导木材采集员工", "木材采集员工", "铁矿采集员工"};

// Names of the asset files of a folder that contain a text widget.
std::set<std::string> WithTexts(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("\"Text\"") != std::string::npos) names.insert(entry.path().stem());
  }
  return names;
}

// "fit" measures what is shown; "fit with WIDGET KEY..." measures the widget showing each of
// the texts of those keys in turn (a key ending in "*": every key that begins so), as the
// panels show them one at a time (the guide's dialogs, the tips).
keel::Json Fit(Oxbeam::textfit::TextFitCheck& check, keel::Engine& engine,
               const Oxbeam::ScriptEngine::Args& args) {
  if (args.size() == 1) return check.Measure(engine);
  if (args.size() < 4 || args[1] != "with")
    return Oxbeam::ScriptEngine::Fail("fit [with WIDGET KEY...]");
  keel::GameObject* widget = Oxbeam::ScriptEngine::FindWidget(engine, args[2]);
  keel::Text* shown = widget ? widget->GetComponent<keel::Text>() : nullptr;
  Oxbeam::LocalizationManager* localization = Oxbeam::GameEntry::Localization();
  if (!shown || !widget->ActiveInHierarchy() || !localization)
    return Oxbeam::ScriptEngine::Fail("no text shown at " + args[2]);
  std::vector<std::string> keys;
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string& key = args[i];
    if (key.empty() || key.back() != '*') {
      keys.push_back(key);
      continue;
    }
    std::string prefix = key.substr(0, key.size() - 1);
    for (const Oxbeam::LocalizationData& row : localization->m_Language)
      if (row.Key.compare(0, prefix.size(), prefix) == 0) keys.push_back(row.Key);
  }
  if (keys.empty()) return Oxbeam::ScriptEngine::Fail("no text key matches");
  std::string before = shown->GetText();
  keel::Json problems = keel::Json::array();
  for (const std::string& key : keys) {
    // A number stands where a text has "**" ("Lv.**"): a wide one.
    shown->SetText(Oxbeam::UtilExtension::Replaced(localization->GetValue(key), "8888"));
    keel::Json measured = check.Measure(engine);
    for (auto& p : measured["problems"]) problems.push_back(p);
  }
  shown->SetText(before);
  return {{"ok", true}, {"texts", keys.size()}, {"problems", problems}};
}

// "open OrderUI": the page about orders, which only the guide opens (as its step does);
// "open SaveProblemUI": the save trouble told during play (the save file deleted meanwhile);
// "open UIGuideMask": the guide mask's hint line, which shows while the guide waits for the yard.
keel::Json Open(const Oxbeam::ScriptEngine::Args& args) {
  if (args.size() == 2 && args[1] == Oxbeam::OrderUI::Name) {
    Oxbeam::GameEntry::UI()->OpenUI<Oxbeam::OrderUI>(Oxbeam::UILevel::PopUI);
    return {{"ok", true}};
  }
  if (args.size() == 2 && args[1] == Oxbeam::UIGuideMask::Name) {
    auto* mask = Oxbeam::GameEntry::UI()->GetUI<Oxbeam::UIGuideMask>();
    if (!mask) return Oxbeam::ScriptEngine::Fail("the guide's mask is not up");
    mask->ShowHint("引导_等_伐木");
    return {{"ok", true}};
  }
  if (args.size() == 2 && args[1] == Oxbeam::SaveProblemUI::Name) {
    Oxbeam::SaveProblemUI::Show(keel::SaveProblem::Gone, false);
    return {{"ok", true}};
  }
  return Oxbeam::ScriptEngine::Fail("open OrderUI|SaveProblemUI|UIGuideMask");
}

std::filesystem::path FreshDir(const std::string& language) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("oxbeam-textfit-" + std::to_string(::getpid()) + "-" + language);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

int RunTextFit(render::TextRasterizer& text, const RunSettings& settings, std::ostream& out,
               std::ostream& err) {
  const std::string& scenes = settings.scenes;
  const std::string& assets = settings.assets;
  const std::vector<std::string>& asked = settings.languages;
  std::vector<std::pair<std::string, int>> chosen;
  for (const auto& language : kLanguages)
    if (asked.empty() || std::find(asked.begin(), asked.end(), language.first) != asked.end())
      chosen.push_back(language);
  std::ifstream scriptFile(scenes);
  if (!scriptFile) {
    err << "text-fit: cannot read " << scenes << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(scriptFile, line);) lines.push_back(line);

  int status = 0;
  {
    TextFitCheck check(text, settings.options);
    for (const auto& [language, code] : chosen) {
      text.SetFace(Oxbeam::render::FaceForLanguage(code));
      check.SetLanguage(language);
      Oxbeam::FakeClock clock;
      clock.Set(*Oxbeam::Clock::Parse("2026-03-02 09:00:00"));
      Oxbeam::TestDeviceInfo device;
      device.language = code;
      Oxbeam::SessionOptions session{assets, FreshDir(language), 7, true};
      {
        Oxbeam::GameSession game(session, clock, device);
        if (!game.Launch()) {
          err << "text-fit: the game does not start\n";
          return 1;
        }
        Oxbeam::ScriptEngine script(game, &clock, 1.0 / 60);
        script.AddCommand("fit", [&](const Oxbeam::ScriptEngine::Args& args) {
          return Fit(check, *game.GetEngine(), args);
        });
        script.AddCommand("open",
                          [&](const Oxbeam::ScriptEngine::Args& args) { return Open(args); });
        for (std::size_t n = 0; n < lines.size(); ++n) {
          std::optional<keel::Json> answer = script.Execute(lines[n]);
          if (!answer || answer->value("ok", false)) continue;
          err << scenes << ":" << n + 1 << " (" << language << "): " << lines[n] << ": "
              << answer->dump(-1, ' ', false, keel::Json::error_handler_t::replace) << "\n";
          status = 1;  // a scene that does not open leaves its texts unchecked
        }
        game.Quit();
      }
      std::filesystem::remove_all(session.dataDir);
    }

    keel::Json summary = check.Summary();
    out << "texts that do not fit, per language (texts measured: overflow, beyond the "
           "window, collisions, too small):\n";
    int problems = 0;
    for (const auto& [language, row] : summary.items()) {
      int n = row["overflow"].get<int>() + row["window"].get<int>() + row["collision"].get<int>() +
              row["small"].get<int>();
      problems += n;
      out << "  " << language << ": " << row["texts"] << " texts: " << row["overflow"]
          << " overflow, " << row["window"] << " window, " << row["collision"] << " collision, "
          << row["small"] << " small (" << row["shrunk"] << " shrunk to fit)\n";
    }
    keel::Json all = keel::Json::array();
    for (const auto& [language, p] : check.Problems()) {
      all.push_back({{"language", language},
                     {"kind", p.kind},
                     {"window", p.window},
                     {"textSize", p.textSize},
                     {"widget", p.widget},
                     {"text", p.text},
                     {"detail", p.detail}});
      if (settings.verbose)
        out << language << " " << p.window << " " << p.textSize << "% " << p.kind << " " << p.widget
            << " \"" << p.text << "\": " << p.detail << "\n";
    }
    std::vector<std::string> unseen;
    if (asked.empty()) {
      for (const std::string& panel : WithTexts(std::filesystem::path(assets) / "UI"))
        if (!check.Panels().count(panel)) unseen.push_back("panel " + panel);
      for (const std::string& row : WithTexts(std::filesystem::path(assets) / "Prefabs"))
        if (!check.Templates().count(row) && !kNotMeasured.count(row))
          unseen.push_back("row template " + row);
    }
    for (const std::string& u : unseen) out << "never shown by the scenes: " << u << "\n";
    if (!settings.report.empty()) {
      std::ofstream file(settings.report);
      file << keel::Json{{"summary", summary}, {"problems", all}, {"unseen", unseen}}.dump(
                  1, ' ', false, keel::Json::error_handler_t::replace)
           << "\n";
    }
    if (problems > 0 || !unseen.empty()) status = 1;
  }
  return status;
}

}  // namespace Oxbeam::textfit
