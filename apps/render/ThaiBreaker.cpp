// One dictionary for the run, loaded on first use.
#include "ThaiBreaker.h"

#ifdef OXBEAM_HAVE_LIBTHAI
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#endif

namespace Oxbeam::render {

#ifdef OXBEAM_HAVE_LIBTHAI
namespace {
ThBrk* Dictionary() {
  static ThBrk* brk = th_brk_new(nullptr);
  return brk;
}
}  // namespace

bool ThaiBreaker::Available() {
  return Dictionary() != nullptr;
}

std::vector<std::size_t> ThaiBreaker::Breaks(const std::u32string& thai) {
  std::vector<std::size_t> out;
  ThBrk* brk = Dictionary();
  if (!brk || thai.size() < 2) return out;
  std::wstring text(thai.begin(), thai.end());
  std::vector<int> positions(thai.size());
  int count = th_brk_wc_find_breaks(brk, reinterpret_cast<const thwchar_t*>(text.c_str()),
                                    positions.data(), positions.size());
  for (int i = 0; i < count; ++i) {
    auto p = static_cast<std::size_t>(positions[static_cast<std::size_t>(i)]);
    if (p > 0 && p < thai.size()) out.push_back(p);
  }
  return out;
}
#else
bool ThaiBreaker::Available() {
  return false;
}

std::vector<std::size_t> ThaiBreaker::Breaks(const std::u32string&) {
  return {};
}
#endif

}  // namespace Oxbeam::render
