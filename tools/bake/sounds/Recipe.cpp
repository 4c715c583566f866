/*
 * Mixes short synthetic sounds from JSON recipes. Each layer of a recipe is a sine or filtered
 * noise that glides through its pitches under an envelope, and is added into the wave once for
 * each of its repeats. Layers share one random sequence, so adding or reordering them can change
 * the noise and scatter of those that follow.
 */
#include "tools/bake/sounds/Recipe.h"

#include <nlohmann/json.hpp>
#include <numbers>
#include <random>

#include "tools/bake/sounds/Contour.h"

namespace nuvo::bake {

// Keys left out of the JSON keep the defaults of the struct, and the keys must be spelled like its
// fields.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RecipeLayer, hz, noise, at, seconds, attack, hold, gain, wobble, times,
                                                every, scatter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, layers, loop)

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// From -1 to 1, the same with every standard library.
float Spread(std::minstd_rand& random) { return 2.0 * random() / std::minstd_rand::max() - 1; }

/// A state-variable filter, which stays calm while its pitch moves.
class BandPass {
 public:
  /// Scaled so that noise comes out about as loud as a tone, however narrow the band.
  float Filter(float input, float hz, float narrowness) {
    // The tangent grows without bound as the pitch nears half the sample rate, so pitches must
    // stay below that.
    const float step = std::tan(kPi * hz / kSampleRate);
    const float band = (band_ + step * (input - low_)) / (1 + step * (step + 1 / narrowness));
    low_ += 2 * step * band;
    band_ = 2 * band - band_;
    return band / std::sqrt(step * narrowness);
  }

 private:
  float band_ = 0;
  float low_ = 0;
};

float Envelope(const RecipeLayer& layer, float time) {
  // A quarter sine, so that two held layers cross over with even power.
  const auto rise = [&](float elapsed) { return std::sin(kPi / 2 * std::min(elapsed / layer.attack, 1.0f)); };
  // The same rise, run backwards from the end, fades a held layer out.
  if (layer.hold) return rise(time) * rise(layer.seconds - time);
  // Stays at 1 during the attack, then falls to 0 at the end. Half way through the fall the
  // loudness is 0.5 squared, a quarter.
  const float left = std::min((layer.seconds - time) / (layer.seconds - layer.attack), 1.0f);
  return rise(time) * left * left;
}

void AddOnce(const RecipeLayer& layer, float start, float pitch, std::minstd_rand& random, std::vector<float>& out) {
  const size_t first = FramesIn(start);
  const size_t frames = FramesIn(layer.seconds);
  // Layers may overlap or come in any order, so the wave grows when needed and is never cut.
  out.resize(std::max(out.size(), first + frames));
  BandPass filter;
  double phase = 0;
  for (size_t i = 0; i < frames; ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float shake = 1 + 0.08f * std::sin(2 * kPi * layer.wobble * time);
    const float hz = Along(layer.hz, time / layer.seconds) * pitch * shake;
    // Summing small steps keeps the wave unbroken while the pitch glides.
    phase += 2 * kPi * hz / kSampleRate;
    const float sample = layer.noise > 0 ? filter.Filter(Spread(random), hz, layer.noise)
                                         : std::sin(phase) + 0.15f * std::sin(2 * phase);
    out[first + i] += sample * layer.gain * Envelope(layer, time);
  }
}

Wave Mix(const std::string& name, const Recipe& recipe) {
  Wave wave{.name = name,
            .role = recipe.loop > 0 ? SoundRole::Ambience : SoundRole::Effect,
            .loopFrames = FramesIn(recipe.loop)};
  // A fixed seed for each recipe gives the same sound on each run, whatever other recipes there
  // are.
  std::minstd_rand random(2024);
  for (const RecipeLayer& layer : recipe.layers) {
    // These checks keep Along from an empty list and Envelope from dividing by zero.
    if (layer.hz.empty() || layer.at < 0 || layer.attack <= 0 || layer.attack >= layer.seconds) {
      throw std::runtime_error(name + ": a layer needs a pitch, and an attack shorter than itself");
    }
    for (int time = 0; time < layer.times; ++time) {
      // A stray start is late, not early: with a scatter of 0.5, by up to half of `every`.
      const float start = layer.at + (time + layer.scatter * std::abs(Spread(random))) * layer.every;
      AddOnce(layer, start, std::exp2(layer.scatter * Spread(random)), random, wave.samples);
    }
  }
  return wave;
}

}  // namespace

std::vector<Wave> MixRecipes(const std::string& json) {
  const auto recipes = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  std::vector<Wave> waves;
  for (const auto& [name, recipe] : recipes.items()) waves.push_back(Mix(name, recipe.get<Recipe>()));
  return waves;
}

}  // namespace nuvo::bake
