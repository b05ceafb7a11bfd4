// The real headless runner, as a player's script drives it: one JSON answer per command line.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "support/TempDir.h"

namespace Oxbeam::testing {

// What a run of the runner said: its exit status and one answer a line.
struct SimResult {
  int status = -1;
  std::vector<keel::Json> answers;
};

inline SimResult RunCommand(const std::string& command) {
  SimResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    run.answers.push_back(keel::Json::parse(out.substr(start, end - start), nullptr, false));
    start = end == std::string::npos ? out.size() : end + 1;
  }
  return run;
}

// Runs oxbeam-sim on the save folder temp/data (or dataDir) with the script, through the
// command wrapper if one is given (one that runs it as another user); its log goes to
// temp/log.txt.
inline std::vector<keel::Json> RunSim(const TempDir& temp, const std::string& script,
                                      const std::string& extra = "",
                                      std::filesystem::path dataDir = {},
                                      const std::string& wrapper = "") {
  if (dataDir.empty()) dataDir = temp.Path() / "data";
  std::filesystem::path file = temp.Path() / "script.txt";
  std::ofstream(file) << script;
  std::string command = wrapper + std::string(OXBEAM_SIM_BINARY) + " --data-dir " +
                        dataDir.string() + " --clock \"2026-03-01 08:00:00\" --script " +
                        file.string() + " " + extra + " 2>>" + (temp.Path() / "log.txt").string();
  return RunCommand(command).answers;
}

// oxbeam-sim with the arguments, after env ("VAR=value ..."), the script on its standard input;
// its log is dropped.
inline SimResult RunSimWith(const std::string& arguments, const std::string& script,
                            const std::string& env = "") {
  TempDir scratch;
  std::filesystem::path file = scratch.Path() / "script.txt";
  std::ofstream(file) << script;
  return RunCommand(env + " " + std::string(OXBEAM_SIM_BINARY) + " " + arguments + " < " +
                    file.string() + " 2>/dev/null");
}

// Starts the runner with these arguments, waits for its first answer (frames and their saves have
// begun), lets it play on for a while and kills it with SIGKILL. True when the kill ended it.
inline bool KillSimMidRun(std::vector<std::string> arguments, int playOnMs) {
  std::vector<char*> argv{const_cast<char*>(OXBEAM_SIM_BINARY)};
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return false;
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    int devnull = open("/dev/null", O_WRONLY);
    dup2(out[1], 1);
    dup2(devnull, 2);
    close(out[0]);
    execv(OXBEAM_SIM_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') {
  }
  if (c == '\n') usleep(playOnMs * 1000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(out[0]);
  return c == '\n' && WIFSIGNALED(status);
}

// What the runners logged so far.
inline std::string SimLog(const TempDir& temp) {
  std::ifstream in(temp.Path() / "log.txt");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Oxbeam::testing
