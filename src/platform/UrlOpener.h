// Opens a web page outside the game (the app's store page).
#pragma once

#include <string>
#include <vector>

namespace Oxbeam {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the page was handed to the system.
  virtual bool Open(const std::string& url) = 0;
  // Only web addresses are ever handed on.
  static bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  }
};

// Records what the game asked to open (tests, headless runs).
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return IsWebAddress(url);
  }
  std::vector<std::string> opened;
};

}  // namespace Oxbeam
