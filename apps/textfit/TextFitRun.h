// One run of the text-fit check, whoever draws the text: the scenes script played once per
// language (a fresh save each), every "fit" line measured, the figures per language printed and
// the problems written as JSON. The desktop's oxbeam-textfit draws with its fonts, the page's
// check with the browser's.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "TextFitCheck.h"
#include "TextRasterizer.h"

namespace Oxbeam::textfit {

struct RunSettings {
  std::string assets;
  std::string scenes;                  // the script that opens every panel
  std::vector<std::string> languages;  // language table columns (empty: all)
  CheckOptions options;
  std::string report;  // where the JSON report goes (empty: none)
  bool verbose = false;
};

// 0 when every text fits and every panel and row template was shown (with every language
// asked), 1 otherwise, 2 when the script cannot be read.
int RunTextFit(render::TextRasterizer& text, const RunSettings& settings, std::ostream& out,
               std::ostream& err);

}  // namespace Oxbeam::textfit
