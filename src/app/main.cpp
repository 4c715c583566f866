/*
 * Starts the desktop game: it parses the command line, opens the window, sets up the engine's
 * application service, launches the game and runs the window loop until it ends. Errors on the way
 * are exceptions that leave through the function given to RunProgram.
 */
#include "app/CommandLine.h"
#include "app/Launch.h"
#include "engine/audio/Speakers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace nuvo {
namespace {

/// The picture that is installed as the desktop's icon of the game.
std::optional<PixelBuffer> Icon() {
  // Read straight from the default folder, because the window needs its icon before the engine
  // exists. Without the file the icon is simply empty.
  const auto file = ReadFile(Resources::DefaultFolder() / "ui/brand/app_icon.png");
  return file ? DecodePicture(*file) : std::nullopt;
}

// The try block covers the whole function. Only NoDisplayError is reworded, to add the way to play
// without a display; other errors pass through unchanged.
Window OpenWindow(const WindowOptions& options) try { return Window(options); } catch (const NoDisplayError& error) {
  throw std::runtime_error(fmt::format(
      "{}; \"build/nuvo-play tests/play/tour.play\" plays the tour without one and writes its pictures", error.what()));
}

void Play(const CommonOptions& options, bool fullscreen) {
  SurviveFailedWrites();
  const auto extraContent = ExtraContent(options.contentFolder);
  const Profile profile(options.dataFolder);
  // Locals are destroyed in reverse order, so the engine goes first, then the speakers, the window
  // and the profile. Keep this order of declaration, or the engine could outlive something it
  // uses.
  Window window = OpenWindow({.title = "Nuvo", .size = options.size, .fullscreen = fullscreen, .icon = Icon()});
  const Speakers speakers;
  Engine engine({.extraContent = extraContent});
  Service<Application>().urlOpener = OpenOnDesktop;
  Service<Application>().faultShower = [](const std::string& text) { ShowFailureBox("Nuvo", text); };
  // Set before LaunchGame because InitCommand reads it when deciding on the developer canvas.
  Service<Application>().isDevelopmentBuild = NUVO_DEVELOPMENT_BUILD;
  LaunchGame(DesktopLanguageCode());
  WindowLoop(engine, window).Run();
  // The loop returns normally even when the game has recorded a failure. An empty text means a
  // normal end; any other becomes an exception, so that it is reported like a failed start.
  if (const std::string& failure = Service<Application>().Failure(); !failure.empty())
    throw std::runtime_error(failure);
}

}  // namespace
}  // namespace nuvo

int main(int argc, char** argv) {
  CLI::App parser("Nuvo, a dress-up and makeover game.", "nuvo");
  // The parser keeps references to these variables and fills them during parse, so they must
  // outlive it and hold only defaults until then.
  nuvo::CommonOptions options;
  bool fullscreen = false;
  nuvo::AddCommonOptions(parser, options);
  parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
  parser.footer(
      "The game speaks the desktop's language, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG gives it, and English where\n"
      "it has no texts in it: en, ja, ko, ru, zh_CN and zh_TW. To play in another, set LANGUAGE for the one start,\n"
      "as in \"LANGUAGE=ja nuvo\"; a list such as \"LANGUAGE=fr:ja\" gives the first of it that the game has.");
  const auto showFailure = [](const std::string& reason) { nuvo::ShowFailureBox("Nuvo cannot start", reason); };
  return nuvo::RunProgram(
      parser,
      [&] {
        // CLI11 reports bad options and --help by throwing, so parsing belongs inside this
        // function and not before RunProgram.
        parser.parse(argc, argv);
        nuvo::Play(options, fullscreen);
      },
      showFailure);
}
