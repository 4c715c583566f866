/*
 * Turns each source found under sounds into a job that performs it into waves, masters each wave
 * and writes it out as Ogg.
 */
#include "tools/bake/sounds/SoundStep.h"

#include "tools/bake/sounds/Recipe.h"
#include "tools/bake/sounds/Score.h"
#include "tools/bake/sounds/Singer.h"

namespace nuvo::bake {
namespace {

std::vector<Wave> Perform(const fs::path& source) {
  if (source.extension() == ".abc") return PlayScores(source);
  if (source.extension() == ".jsonc") return MixRecipes(ReadFile(source));
  if (source.extension() == ".voice") return SingChirps(ReadFile(source));
  throw std::runtime_error("sounds are written as .abc, .jsonc or .voice");
}

}  // namespace

void AddSoundJobs(Plan& plan) {
  for (const fs::path& source : plan.Files("sounds")) {
    // The path is captured by value, because the job's function can outlive the loop variable it
    // came from.
    plan.Add({.name = plan.NameOf(source), .sources = {source}, .run = [source](Outputs& outputs) {
                for (Wave& wave : Perform(source)) {
                  Master(wave);
                  WriteOgg(wave, outputs.Claim("Sounds/" + wave.name + ".ogg"));
                }
              }});
  }
}

}  // namespace nuvo::bake
