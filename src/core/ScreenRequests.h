// What a folder asks of a panel that sits above it and so may not be included: the composition
// root (GameEntry.cpp), which knows every panel, answers each request at start-up.
#pragma once

#include <functional>
#include <string>

namespace Oxbeam {

struct ScreenRequests {
  // The level panel celebrates the new level; one already open celebrates again.
  std::function<void()> celebrateLevel;
  // The research overview closes (a locked site's panel is opened in its place).
  std::function<void()> closeResearch;
  // The research overview opens on a site's tree with the tree's panel on top; a tree already
  // open is another site's and opens again for this one.
  std::function<void(const std::string& researchSite)> openResearch;
  // The vault's panel opens.
  std::function<void()> openVault;
  // While the tutorial runs, the main screen steps aside for the first boat; the tutorial
  // brings it back. With no tutorial running the main screen stays.
  std::function<void()> mainScreenAsideForTutorial;
  // Whether the tutorial is running (the main screen hides what it would point away from).
  std::function<bool()> tutorialRunning;

  static ScreenRequests& Get() {
    static ScreenRequests requests;
    return requests;
  }
};

}  // namespace Oxbeam
