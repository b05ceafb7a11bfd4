// A plain tar archive (ustar) of a few named files, written and read back: the problem report
// is one, so a developer opens it with any archive tool.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Oxbeam {

class TarArchive {
 public:
  static constexpr std::size_t kMaxBytes = 96u << 20;

  // Adds a file (a name of at most 99 bytes, no folders); owner, group and time stay empty.
  void Add(std::string name, std::string bytes);
  // The archive's bytes.
  std::string Bytes() const;

  // The files of an archive; false with the reason when it is no tar archive, is damaged, cut
  // short or too large.
  static bool Read(std::string_view archive,
                   std::vector<std::pair<std::string, std::string>>* files, std::string* why);
  // Whether bytes begin like a tar archive.
  static bool LooksLikeOne(std::string_view bytes);

 private:
  std::vector<std::pair<std::string, std::string>> files_;
};

}  // namespace Oxbeam
