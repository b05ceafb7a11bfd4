// The player's own folders and files: folders made 0700 and files 0600 whatever the umask says,
// and files never opened through a link.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace keel {

// Makes the folder and any missing folder above it, each 0700; true when the folder is there.
bool MakePrivateFolders(const std::filesystem::path& folder);
// Opens a file for writing ("w" truncates, "a" appends), created 0600; a link or anything that
// is no plain file in its place is refused. Null with the reason in *why.
std::FILE* OpenPrivateFile(const std::filesystem::path& file, const char* mode, std::string* why);

}  // namespace keel
