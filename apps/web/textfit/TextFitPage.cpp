// oxbeam-textfit.js: the text-fit check in a page, every text drawn by the browser as the web
// game draws it: all languages in a phone's window (540x960) at the layouts' text size. The
// figures go to the page's output, the problems to /textfit.json, and a last line says the
// check's status.
#include <iostream>

#include "CanvasTextRasterizer.h"
#include "TextFitRun.h"
#include "engine/Log.h"

int main() {
  keel::Log::SetEcho(false);
  Oxbeam::web::CanvasTextRasterizer text;
  std::string problem;
  if (!text.Start(&problem)) {
    std::cout << "text-fit finished: status 2 (the page cannot draw text: " << problem << ")\n";
    return 2;
  }
  Oxbeam::textfit::RunSettings settings;
  settings.assets = "/assets";
  settings.scenes = "/textfit/panels.script";
  settings.options.windows = {{540, 960}};
  settings.options.textSizes = {100};
  settings.report = "/textfit.json";
  int status = Oxbeam::textfit::RunTextFit(text, settings, std::cout, std::cerr);
  std::cout << "text-fit finished: status " << status << "\n";
  return status;
}
