// oxbeam-textfit: plays a script that opens every panel, once per language, and at each "fit"
// line checks every text shown with the desktop's fonts at each window and text size. Exit 0
// when every text fits and every panel and row template was seen, 1 otherwise, 77 (skipped)
// when the desktop's fonts are missing.
#include <SDL_ttf.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "CommandLine.h"
#include "FontLocator.h"
#include "GameSession.h"
#include "ScriptEngine.h"
#include "TextFitCheck.h"
#include "TtfTextRasterizer.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "guide/UIGuideMask.h"
#include "orders/OrderUI.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"
#include "screens/SaveProblemUI.h"

namespace {

constexpr int kSkipped = 77;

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

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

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

int main(int argc, char** argv) {
  std::string assets = OXBEAM_DEFAULT_ASSETS, scenes, languages, windows, sizes, report;
  bool noShrink = false, verbose = false;
  CLI::App app{
      "oxbeam-textfit: every panel's texts in every language, checked with the "
      "desktop's fonts at each window and text size.",
      "oxbeam-textfit"};
  app.add_option("--assets", assets, "the asset folder");
  app.add_option("--scenes", scenes, "the script that opens every panel (\"fit\" lines measure)")
      ->required();
  app.add_option("--languages", languages, "language table columns, comma-separated (all)");
  app.add_option("--windows", windows, "window sizes, comma-separated (540x960,1280x720)");
  app.add_option("--text-sizes", sizes, "text sizes in percent, comma-separated (100,125,150)");
  app.add_option("--report", report, "writes the figures per language and every problem as JSON");
  app.add_flag("--no-shrink", noShrink, "lay texts out as a renderer that never shrinks them");
  app.add_flag("--verbose", verbose, "prints every problem");
  if (std::optional<int> status = Oxbeam::CommandLine::Parse(app, argc, argv)) return *status;

  Oxbeam::textfit::CheckOptions options;
  options.noShrink = noShrink;
  if (!windows.empty()) {
    options.windows.clear();
    for (const std::string& w : Split(windows)) {
      Oxbeam::textfit::Window window;
      if (std::sscanf(w.c_str(), "%dx%d", &window.width, &window.height) != 2) {
        std::cerr << "oxbeam-textfit: not a window size: " << w << "\n";
        return 2;
      }
      options.windows.push_back(window);
    }
  }
  if (!sizes.empty()) {
    options.textSizes.clear();
    for (const std::string& s : Split(sizes)) options.textSizes.push_back(std::stoi(s));
  }
  std::vector<std::pair<std::string, int>> chosen;
  std::vector<std::string> asked = Split(languages);
  for (const auto& language : kLanguages)
    if (asked.empty() || std::find(asked.begin(), asked.end(), language.first) != asked.end())
      chosen.push_back(language);
  std::ifstream scriptFile(scenes);
  if (!scriptFile) {
    std::cerr << "oxbeam-textfit: cannot read " << scenes << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(scriptFile, line);) lines.push_back(line);

  keel::Log::SetEcho(false);
  if (TTF_Init() != 0) {
    std::cerr << "oxbeam-textfit: SDL_ttf cannot start: " << TTF_GetError() << "\n";
    return kSkipped;
  }
  int status = 0;
  {
    Oxbeam::render::TtfTextRasterizer text;
    std::string problem;
    if (!text.Start(&problem)) {
      std::cerr << "oxbeam-textfit: skipped, no fonts: " << problem << "\n";
      return kSkipped;
    }
    Oxbeam::textfit::TextFitCheck check(text, options);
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
          std::cerr << "oxbeam-textfit: the game does not start\n";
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
          std::cerr << scenes << ":" << n + 1 << " (" << language << "): " << lines[n] << ": "
                    << answer->dump(-1, ' ', false, keel::Json::error_handler_t::replace) << "\n";
          status = 1;  // a scene that does not open leaves its texts unchecked
        }
        game.Quit();
      }
      std::filesystem::remove_all(session.dataDir);
    }

    keel::Json summary = check.Summary();
    std::cout << "texts that do not fit, per language (texts measured: overflow, beyond the "
                 "window, collisions, too small):\n";
    int problems = 0;
    for (const auto& [language, row] : summary.items()) {
      int n = row["overflow"].get<int>() + row["window"].get<int>() + row["collision"].get<int>() +
              row["small"].get<int>();
      problems += n;
      std::cout << "  " << language << ": " << row["texts"] << " texts: " << row["overflow"]
                << " overflow, " << row["window"] << " window, " << row["collision"]
                << " collision, " << row["small"] << " small (" << row["shrunk"]
                << " shrunk to fit)\n";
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
      if (verbose)
        std::cout << language << " " << p.window << " " << p.textSize << "% " << p.kind << " "
                  << p.widget << " \"" << p.text << "\": " << p.detail << "\n";
    }
    std::vector<std::string> unseen;
    if (languages.empty()) {
      for (const std::string& panel : WithTexts(std::filesystem::path(assets) / "UI"))
        if (!check.Panels().count(panel)) unseen.push_back("panel " + panel);
      for (const std::string& row : WithTexts(std::filesystem::path(assets) / "Prefabs"))
        if (!check.Templates().count(row) && !kNotMeasured.count(row))
          unseen.push_back("row template " + row);
    }
    for (const std::string& u : unseen) std::cout << "never shown by the scenes: " << u << "\n";
    if (!report.empty()) {
      std::ofstream out(report);
      out << keel::Json{{"summary", summary}, {"problems", all}, {"unseen", unseen}}.dump(
                 1, ' ', false, keel::Json::error_handler_t::replace)
          << "\n";
    }
    if (problems > 0 || !unseen.empty()) status = 1;
  }
  TTF_Quit();
  Oxbeam::render::ReleaseFontLookups();
  return status;
}
