/*
 * Reads the command line, adds the options that the first script carries, and plays all the
 * scripts as one list of steps in one game. The command line is parsed twice, because the script
 * must be known before its options can be read. Options are written straight into the Options
 * struct, which must therefore outlive the parser's work.
 */
#include "app/CommandLine.h"
#include "engine/platform/Desktop.h"
#include "tools/play/Commands.h"

namespace nuvo::play {
namespace {

struct Options {
  CommonOptions common;
  GameOptions game;
  std::vector<std::filesystem::path> scripts;
};

void Describe(CLI::App& parser, Options& options) {
  AddCommonOptions(parser, options.common);
  parser.add_option("--seed", options.game.seed, "The same seed and script play the same game")->type_name("N");
  parser.add_option("--lang", options.game.language, "The device's language, such as ru or zh_TW")->type_name("CODE");
  parser
      .add_option(
          "--frame-step", options.game.frameStep,
          "The real seconds of each frame, or \"irregular\": 1/60 to 1/4 s and now and then a second, by the seed")
      ->type_name("S")
      ->check([](const std::string& text) {
        // CLI11 takes an empty string as approval and any other as the error to show. The seed
        // does not matter here, as the result is thrown away.
        try {
          ParseFrameSteps(text, 0);
          return std::string();
        } catch (const std::runtime_error& error) {
          return std::string(error.what());
        }
      });
  parser.add_flag("--draw", options.game.drawEveryFrame, "Draw every frame, not only for pictures");
  parser.add_flag("--count-pixels", options.game.countPixels,
                  "From the first \"frames\" on, draw and tell the pixels shaded");
  // Excluding by name needs --frame-step to be defined already, so this has to stay below it.
  parser
      .add_flag("--window", options.game.window,
                "Play in a real window with its sound, on the real clock, by the window's own events")
      ->excludes("--frame-step");
  parser.add_option("SCRIPT", options.scripts, "Played one after the other; - is standard input")
      ->take_all()
      ->required();
  parser.footer("A first line such as \"# options: --lang ru\" in the first script gives options too.");
}

/// Parses again with the first script's own options in front, so that the command line has the last word.
void AddScriptOptions(CLI::App& parser, Options& options, std::vector<std::string> commandLine) {
  const std::filesystem::path script = options.scripts.front();
  std::vector<std::string> words = ReadScriptOptions(script);
  for (std::size_t i = 1; i < words.size(); ++i) {
    // A relative content folder is taken from the script's own folder: "--content data" in
    // tests/a.txt means tests/data. An absolute path replaces the folder and stays as it is.
    if (words[i - 1] == "--content") words[i] = script.parent_path() / words[i];
  }
  words.insert(words.end(), commandLine.begin(), commandLine.end());
  // This overload of CLI11's parse expects the arguments last to first.
  parser.parse(std::vector(words.rbegin(), words.rend()));
}

void Play(Options options) {
  SurviveFailedWrites();
  // Each line goes out as it is ended, even into a pipe. The mode has to be set before anything is
  // written to stdout.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::vector<Step> steps;
  // All scripts are read before the game starts, so an error in the last one shows before anything
  // is played.
  for (const auto& script : options.scripts) std::ranges::move(ReadScript(script), std::back_inserter(steps));
  options.game.size = options.common.size.value_or(options.game.size);
  options.game.dataFolder = options.common.dataFolder;
  options.game.contentFolder = options.common.contentFolder;
  PlayScript(steps, options.game);
}

}  // namespace
}  // namespace nuvo::play

int main(int argc, char** argv) {
  CLI::App parser("Plays Nuvo from a script, with no window and on a virtual clock unless --window.", "nuvo-play");
  nuvo::play::Options options;
  nuvo::play::Describe(parser, options);
  return nuvo::RunProgram(parser, [&] {
    parser.parse(argc, argv);
    // The program's name is left off, since the vector form of parse takes arguments alone.
    nuvo::play::AddScriptOptions(parser, options, {argv + 1, argv + argc});
    nuvo::play::Play(options);
  });
}
