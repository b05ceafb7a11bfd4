// The research panels' header: money with its bar towards the money limit, diamonds, the free
// construction and research slots out of 1, the income per minute, and the "+" buttons of the
// money and diamond offers.
#pragma once

#include <string>

namespace Oxbeam {

class PanelWidgets;

class WalletHeader {
 public:
  // Connects the "+" buttons under path.
  static void Bind(PanelWidgets& widgets, const std::string& path);
  static void RefreshData(PanelWidgets& widgets, const std::string& path);
};

}  // namespace Oxbeam
