/*
 * Runs the whole bake from the command line and then, if sheets were named, draws them from the
 * result. The exit code is 2 for missing arguments, 1 for any reported error or exception, and 0
 * otherwise.
 */
#include <fmt/format.h>

#include <thread>

#include "engine/core/Log.h"
#include "tools/bake/Baker.h"
#include "tools/bake/Steps.h"
#include "tools/bake/photos/ContactSheet.h"

int main(int argc, char** argv) {
  using namespace nuvo::bake;
  if (argc < 3) {
    fmt::print(
        stderr,
        "Usage: nuvo-bake PROJECT BAKED [SHEET.png...]\nTurns PROJECT/content into what the game loads, in BAKED, "
        "then draws the contact sheets of those names\n(see content/wardrobe/sheets.jsonc).\n");
    return 2;
  }
  try {
    // weakly_canonical also accepts a path whose last parts do not exist yet, so BAKED may be a
    // new folder.
    const auto errors = Bake(Steps(), {.project = fs::weakly_canonical(fs::absolute(argv[1])),
                                       .baked = fs::weakly_canonical(fs::absolute(argv[2])),
                                       .threads = std::thread::hardware_concurrency()});
    // Errors may quote what a tool such as abc2midi reported, so they are written by the log's rule.
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", nuvo::Log::Format("error: {}", error));
    // Contact sheets are photographed from the baked files, so they wait for a bake without
    // errors.
    if (!errors.empty()) return 1;
    if (argc > 3)
      WriteContactSheets(fs::path(argv[1]) / "content", argv[2], std::vector<fs::path>(argv + 3, argv + argc));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", nuvo::Log::Format("error: {}", error.what()));
    return 1;
  }
}
