// One dictionary for the run, loaded on first use.
#include "ThaiBreaker.h"

#include "TextRasterizer.h"

#ifdef OXBEAM_HAVE_LIBTHAI
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The browser's word segmenter (with its Thai dictionary): the code-point offsets where a word
// begins, up to max of them; -1 when the browser has no segmenter. Thai lies in the basic plane,
// so the string's UTF-16 units are its code points.
// clang-format off
EM_JS(int, oxbeam_thai_breaks, (const char* utf8, int* out, int max), {
  if (typeof Intl === "undefined" || !Intl.Segmenter) return -1;
  const text = UTF8ToString(utf8);
  let count = 0;
  let codePoints = 0;
  for (const part of new Intl.Segmenter("th", {granularity: "word"}).segment(text)) {
    if (part.index > 0 && count < max) HEAP32[(out >> 2) + count++] = codePoints;
    codePoints += Array.from(part.segment).length;
  }
  return count;
});
// clang-format on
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
#elif defined(__EMSCRIPTEN__)
bool ThaiBreaker::Available() {
  int none = 0;
  return oxbeam_thai_breaks("", &none, 0) >= 0;
}

std::vector<std::size_t> ThaiBreaker::Breaks(const std::u32string& thai) {
  std::vector<std::size_t> out;
  if (thai.size() < 2) return out;
  std::string utf8;
  for (char32_t cp : thai) AppendUtf8(utf8, cp);
  std::vector<int> positions(thai.size());
  int count =
      oxbeam_thai_breaks(utf8.c_str(), positions.data(), static_cast<int>(positions.size()));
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
