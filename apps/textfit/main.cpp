// oxbeam-textfit: plays a script that opens every panel, once per language, and at each "fit"
// line checks every text shown with the desktop's fonts at each window and text size. Exit 0
// when every text fits and every panel and row template was seen, 1 otherwise, 77 (skipped)
// when the desktop's fonts are missing.
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FontLocator.h"
#include "TextFitRun.h"
#include "TtfTextRasterizer.h"
#include "engine/Log.h"

namespace {

// Returned both when SDL_ttf does not start and when the rasterizer finds no fonts, so a machine
// that cannot measure is told apart from a text that does not fit (1).
constexpr int kSkipped = 77;

// Empty parts are dropped: "100,,125," gives "100" and "125". An empty text gives an empty list,
// which for the languages means every column.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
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
  // A value here means the parser has settled the run, and main ends with that status before fonts
  // or game are touched.
  if (std::optional<int> status = Oxbeam::CommandLine::Parse(app, argc, argv)) return *status;

  Oxbeam::textfit::CheckOptions options;
  options.noShrink = noShrink;
  // A given list replaces the default windows instead of adding to them; without the option the
  // defaults of CheckOptions stay.
  if (!windows.empty()) {
    options.windows.clear();
    for (const std::string& w : Split(windows)) {
      Oxbeam::textfit::Window window;
      // Both numbers must be read: "1280x720" converts two and passes, "1280" converts one and
      // ends the run with 2.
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
  keel::Log::SetEcho(false);
  if (TTF_Init() != 0) {
    std::cerr << "oxbeam-textfit: SDL_ttf cannot start: " << TTF_GetError() << "\n";
    return kSkipped;
  }
  int status = 0;
  {
    // The rasterizer lives in its own block so that it is destroyed before TTF_Quit; SDL_ttf fonts
    // have to be closed while the library is still up.
    Oxbeam::render::TtfTextRasterizer text;
    std::string problem;
    if (!text.Start(&problem)) {
      std::cerr << "oxbeam-textfit: skipped, no fonts: " << problem << "\n";
      return kSkipped;
    }
    // The values follow the field order of RunSettings. Several are plain strings, so a swapped
    // pair would still compile.
    Oxbeam::textfit::RunSettings settings{assets,  scenes, Split(languages),
                                          options, report, verbose};
    status = Oxbeam::textfit::RunTextFit(text, settings, std::cout, std::cerr);
  }
  TTF_Quit();
  Oxbeam::render::ReleaseFontLookups();
  return status;
}
