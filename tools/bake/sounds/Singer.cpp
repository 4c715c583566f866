/*
 * Sings wordless clips from lines of text, by adding up overtones shaped by two resonances of a
 * mouth. A line names a clip and lists its syllables, or sets the voice for the lines after it.
 * ParseSyllable turns a word into two mouth shapes, a pitch line and a length, and Sing appends
 * its samples to the clip, so syllables follow one another without a gap.
 */
#include "tools/bake/sounds/Singer.h"

#include <glm/glm.hpp>
#include <map>
#include <numbers>
#include <ranges>
#include <sstream>

#include "tools/bake/sounds/Contour.h"

namespace nuvo::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// The two lowest resonances of a grown-up's mouth in Hz, and how wide open it is.
using Mouth = glm::vec3;

const std::map<char, Mouth> kVowels = {{'a', {800, 1250, 1}},   {'e', {520, 1900, 0.9}}, {'i', {320, 2300, 0.8}},
                                       {'o', {500, 850, 0.95}}, {'u', {340, 720, 0.8}},  {'m', {250, 400, 0.55}}};
/// Where the mouth starts from. Consonants that are not listed just open from silence.
const std::map<char, Mouth> kConsonants = {{'l', {350, 1300, 0.45}}, {'w', {300, 620, 0.4}},  {'y', {280, 2300, 0.45}},
                                           {'m', {250, 400, 0.45}},  {'n', {250, 1500, 0.4}}, {'b', {250, 700, 0}},
                                           {'d', {280, 1800, 0}},    {'t', {350, 2000, 0}}};

struct Syllable {
  Mouth from{};
  Mouth to{};
  std::vector<float> semitones;
  float seconds = 0;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

Syllable ParseSyllable(const std::string& word) {
  const auto fields = Split(word, ':');
  // A rest, such as "-:20" for 0.2 s. Its mouth stays closed, which makes it silent, but Along
  // still needs one pitch.
  if (fields.size() == 2 && fields[0] == "-") return {.semitones = {0}, .seconds = std::stof(fields[1]) / 100};
  if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || !kVowels.contains(fields[0].back())) {
    throw std::runtime_error("cannot sing " + word);
  }
  // In "la:0>4:30" the mouth goes from "l" to "a" while the pitch climbs four semitones in 0.3 s.
  // Just the first and last letter of the sound matter.
  Syllable syllable{.to = kVowels.at(fields[0].back()), .seconds = std::stof(fields[2]) / 100};
  const auto consonant = kConsonants.find(fields[0].front());
  // A letter that is not listed starts in the vowel's own shape, but closed.
  syllable.from = consonant != kConsonants.end() ? consonant->second : syllable.to * Mouth(1, 1, 0);
  for (const std::string& semitone : Split(fields[1], '>')) syllable.semitones.push_back(std::stof(semitone));
  return syllable;
}

struct Singer {
  float homeHz = 330;
  float smallness = 1;

  /// Adds up overtones, each as loud as the mouth lets it through. The fundamental always sounds, which keeps it sweet.
  float Voice(double phase, float hz, Mouth mouth) const {
    const auto resonance = [&](float overtone, float centre, float width) {
      // Loudness is 1 at the centre and half one width away: for "a" at a smallness of 1, that is
      // 800 Hz and 1020 Hz.
      const float distance = (overtone - centre * smallness) / width;
      return 1 / (1 + distance * distance);
    };
    float sample = 0.5f * std::sin(phase);
    // At 330 Hz this adds 18 overtones. They fade between 4000 and 6000 Hz, so none clicks in or
    // out as the pitch moves across the limit.
    for (int n = 1; n * hz < 6000; ++n) {
      const float through = resonance(n * hz, mouth.x, 220) + 0.8f * resonance(n * hz, mouth.y, 260);
      sample += through / std::sqrt(n) * std::sin(n * phase) * glm::smoothstep(6000.0f, 4000.0f, n * hz);
    }
    return sample * mouth.z;
  }

  void Sing(const Syllable& syllable, std::vector<float>& out) const {
    // The phase may start afresh because the loudness is zero where syllables meet.
    double phase = 0;
    for (size_t i = 0; i < FramesIn(syllable.seconds); ++i) {
      const float time = static_cast<float>(i) / kSampleRate;
      const float progress = time / syllable.seconds;
      // The note starts 1.5 semitones flat and is about 0.55 flat after 0.02 s.
      const float scoop = -1.5f * std::exp(-time / 0.02f);
      const float vibrato = 0.35f * glm::smoothstep(0.08f, 0.25f, time) * std::sin(kTurn * 6.5 * time);
      const float semitones = Along(syllable.semitones, glm::smoothstep(0.0f, 1.0f, progress)) + scoop + vibrato;
      const float hz = homeHz * std::exp2(semitones / 12);
      phase += kTurn * hz / kSampleRate;
      const Mouth mouth = glm::mix(syllable.from, syllable.to, glm::smoothstep(0.0f, 0.06f, time));
      // The sound rises within 12 ms and dies away over the last 35 percent of the syllable.
      out.push_back(Voice(phase, hz, mouth) * glm::smoothstep(0.0f, 0.012f, time) *
                    glm::smoothstep(1.0f, 0.65f, progress));
    }
  }
};

}  // namespace

std::vector<Wave> SingChirps(const std::string& text) {
  Singer singer;
  std::vector<Wave> waves;
  for (const std::string& line : Split(text, '\n')) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name.starts_with('#')) continue;
    if (name == "singer") {
      // The lower limit also bounds the work in Voice, where a low pitch means many overtones.
      if (!(words >> singer.homeHz >> singer.smallness) || singer.homeHz < 50) throw std::runtime_error("bad " + line);
      continue;
    }
    // The reference holds just for this line, since adding another wave may move the list.
    Wave& wave = waves.emplace_back(Wave{.name = name});
    for (std::string word; words >> word;) singer.Sing(ParseSyllable(word), wave.samples);
  }
  return waves;
}

}  // namespace nuvo::bake
