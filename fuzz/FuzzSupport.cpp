// The shared fuzz scaffolding.
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace Oxbeam::fuzz {

void Quiet() {
  keel::Log::SetEcho(false);
  keel::Log::SetCapacity(64);
}

std::string ProgramName(const char* argv0, std::string_view prefix) {
  std::string name = std::filesystem::path(argv0).filename().string();
  if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  return name;
}

namespace {
// The process's scratch root (never freed), removed when the process ends normally.
std::filesystem::path* gScratchRoot = nullptr;

void RemoveScratch() {
  std::error_code ec;
  std::filesystem::remove_all(*gScratchRoot, ec);
}

const std::filesystem::path& ScratchRoot() {
  if (gScratchRoot) return *gScratchRoot;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  gScratchRoot = new std::filesystem::path(base / ("oxbeam-fuzz-" + std::to_string(::getpid())));
  std::atexit(RemoveScratch);
  return *gScratchRoot;
}
}  // namespace

std::filesystem::path Scratch(const std::string& name) {
  std::error_code ec;
  std::filesystem::path dir = ScratchRoot() / name;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

RunningGame::RunningGame() {
  session_ = std::make_unique<GameSession>(
      SessionOptions{OXBEAM_DEFAULT_ASSETS, Scratch("game"), 1}, clock_, device_);
  Frames(200);  // past the loading panel
}

RunningGame::~RunningGame() = default;

void RunningGame::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (!session_->Running() && !session_->Launch()) return;
    session_->GetEngine()->Tick(1.0 / 60);
    clock_.Advance(1.0 / 60);
  }
}

RunningGame& Game() {
  // Kept to the end of the process: a game torn down among the other statics at exit would
  // outlive the log it writes to. Its scratch folder goes with the others.
  static RunningGame* game = new RunningGame();
  return *game;
}

}  // namespace Oxbeam::fuzz
