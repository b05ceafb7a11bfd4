// Option checks: numbers within their ranges, a clock that parses, no unknown words.
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>

#include "platform/Clock.h"

namespace Oxbeam {

// Binds the options the front ends share to the fields of one CommandLine, then parses argv into
// them. AddTo has to run before Parse, and the object must stay in place until parsing is done,
// because app writes through references to its fields. Each lambda check sees the raw text and
// returns an empty string to accept it or the error message to refuse it. An option that is not
// given leaves its field as it was, so fps stays 60.
void CommandLine::AddTo(CLI::App& app) {
  app.set_version_flag("--version", OXBEAM_VERSION);
  app.add_option("--data-dir", session.dataDir, "save folder (the save lives in DIR/save.db)");
  app.add_option("--assets", session.assets, "the read-only asset folder")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", session.seed, "seed of the random source, 0 to 18446744073709551615")
      ->check([](const std::string& text) {
        // Unsigned from_chars takes no sign or leading space, so "-1" fails at once. "12x" stops
        // short of the end, and 18446744073709551616 sets ec for being out of range.
        std::uint64_t seed = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
        bool ok = ec == std::errc() && end == text.data() + text.size();
        return ok ? std::string() : "not a whole number from 0 to 18446744073709551615: " + text;
      });
  app.add_option("--clock", clock, "start the wall clock at this local time (years 1900 to 9999)")
      ->type_name("\"YYYY-MM-DD HH:MM:SS\"")
      ->check([](const std::string& text) {
        return Clock::Parse(text) ? std::string() : "not a local time: " + text;
      });
  app.add_option("--script", script, "run the command script FILE (- for standard input)")
      ->type_name("FILE|-");
  app.add_option("--fps", fps, "frames per second of a script run, above 0 up to 1000")
      ->check([](const std::string& text) {
        // "60fps" fails because the whole text must be used up. "nan" and "inf" do parse, and the
        // range test is what turns them away.
        double value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        bool ok =
            ec == std::errc() && end == text.data() + text.size() && value > 0 && value <= 1000;
        return ok ? std::string() : "not a number above 0 up to 1000: " + text;
      });
  app.add_option("--record", record, "record the session (inputs, frames, the save) in FILE")
      ->type_name("FILE");
  // The pointer is kept for --until-frame below. excludes looks its option up by name, so --record
  // must already have been added.
  auto* replayOption =
      app.add_option("--replay", replay,
                     "play the recording FILE back on a scratch copy of its save and print "
                     "whether it reproduced the session (a digest of the whole save)")
          ->type_name("FILE")
          ->excludes("--record");
  app.add_option("--export", exportFile,
                 "after launch, write the save as an export FILE (.oxsave) to carry to another "
                 "device")
      ->type_name("FILE");
  app.add_option("--import", importFile,
                 "after launch, check the export FILE and load it in place of the save (which is "
                 "kept as save.db.before-import)")
      ->type_name("FILE");
  app.add_option("--until-frame", untilFrame,
                 "stop the replay after frame N and read commands (ui, find, store get ...)")
      ->type_name("N")
      ->needs(replayOption)
      ->check(CLI::Range(0LL, 1000000000000LL));
}

std::optional<int> CommandLine::Parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, the version or the error. CLI11 has its own code for each kind of
    // error, and all but 0 become 2.
    int status = app.exit(e);
    return status == 0 ? 0 : 2;
  }
  return std::nullopt;
}

}  // namespace Oxbeam
