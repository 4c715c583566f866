#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Version.h"

// What the game's and the play tool's main functions share. It is all in the header because the parser is costly to
// compile and nothing else needs it.
namespace nuvo {

struct CommonOptions {
  std::optional<IVec2> size;
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
};

inline IVec2 ParseSize(const std::string& text) {
  IVec2 size{0};
  char extra = 0;
  const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
  if (!parsed || std::min(size.x, size.y) < 120 || std::max(size.x, size.y) > 8192) {
    throw CLI::ValidationError("--size", "expected WxH, each from 120 to 8192, such as 1366x768");
  }
  return size;
}

inline void AddCommonOptions(CLI::App& parser, CommonOptions& options) {
  parser.option_defaults()->take_last();
  parser.set_version_flag("--version", fmt::format("Nuvo {}", Version()));
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); },
          "The window's size in pixels; the picture keeps a shape from 4:3 to 21:9 within it")
      ->type_name("WxH");
  parser.add_option("--data-dir", options.dataFolder, "Keep everything the game writes in this folder")
      ->type_name("DIR");
  parser.add_option("--content", options.contentFolder, "Try this folder's resources before the built-in ones")
      ->type_name("DIR");
}

/// Runs a main function. Whatever stops it becomes one line on standard error, by the log's rule since it may quote a
/// name or a text from outside, and a status: 2 for a bad option, else 1. A failure other than an option's is then
/// also given to showFailure, if there is one.
template <class Main>
int RunProgram(CLI::App& parser, Main main, void (*showFailure)(const std::string& reason) = nullptr) {
  try {
    main();
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    return parser.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}\n", Log::Format("{}: {} (see --help)", parser.get_name(), error.what()));
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", Log::Format("{}: {}", parser.get_name(), error.what()));
    std::fflush(stderr);
    if (showFailure) showFailure(error.what());
    return 1;
  }
}

}  // namespace nuvo
