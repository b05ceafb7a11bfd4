// The unqualified name of a class, for the objects that hold the game's services.
#pragma once

#include <string>
#include <string_view>

namespace Oxbeam {

template <typename T>
std::string TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = Oxbeam::GameManager; ...]"
  std::size_t start = f.find("T = ");
  if (start == std::string_view::npos) return "Service";
  start += 4;
  std::size_t end = f.find_first_of(";]", start);
  std::string_view name = f.substr(start, end - start);
  if (std::size_t colons = name.rfind("::"); colons != std::string_view::npos)
    name.remove_prefix(colons + 2);
  return std::string(name);
}

}  // namespace Oxbeam
