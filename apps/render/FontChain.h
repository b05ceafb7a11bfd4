// The fonts a text is drawn with: the interface font (Noto Sans CJK, in the face of the
// language shown), and for what it lacks (Thai, symbols) a system font that has it. A text is
// cut into runs, each in one font; a run keeps its font while that font has the characters, so
// Thai words with their digits and spaces are shaped as one piece.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TextRasterizer.h"

namespace Oxbeam::render {

struct FontRun {
  TTF_Font* font = nullptr;
  std::string text;
  const char* script = nullptr;  // the run's writing system for shaping ("Thai"), or none
};

class FontChain {
 public:
  FontChain() = default;
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;
  ~FontChain();

  // Finds the interface font; false (with the reason) when there is none. TTF must be started.
  bool Init(CjkFace face, std::string* problem);
  // Switches the CJK face (fonts are reopened); true when it changed.
  bool SetFace(CjkFace face);
  CjkFace Face() const { return face_; }

  TTF_Font* Main(int pixelSize);
  // The text as runs of one font each. missing (if given) receives the characters no font has.
  std::vector<FontRun> Runs(const std::string& text, int pixelSize,
                            std::u32string* missing = nullptr);

  // The interface font's file (for reports).
  const std::string& MainPath() const { return mainPath_; }
  // Closes every open font (before SDL_ttf stops).
  void Close();

 private:
  TTF_Font* Open(const std::string& path, int face, int pixelSize);
  // The font for a character the current font lacks; null when no font has it.
  TTF_Font* FallbackFor(char32_t cp, int pixelSize);

  CjkFace face_ = CjkFace::SimplifiedChinese;
  std::string mainPath_;
  int mainIndex_ = 0;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // by file and size
  std::map<char32_t, std::string> fallbackFiles_;           // "" when none has it
};

// Code points of UTF-8 text; a broken byte stands for itself.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace Oxbeam::render
