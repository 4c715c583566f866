/*
 * Turns each tune of an ABC book into samples: ListTunes finds the tunes and their roles, abc2midi
 * writes one tune as MIDI, and a FluidSynth synthesizer plays that into a wave. One Band serves
 * the whole book, since loading the sound font is costly, so Play has to clear what the tune
 * before left behind. The first tune that fails ends the whole run with an exception.
 */
#include "tools/bake/sounds/Score.h"

#include <fluidsynth.h>
#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/platform/Files.h"
#include "tools/bake/Job.h"

namespace nuvo::bake {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kTicksPerQuarter = 480;  // what abc2midi writes
// Recorded past the last tick, so that the final notes and the reverb can die away.
constexpr double kRingSeconds = 2.5;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Tune {
  std::string number;
  std::string title;
  SoundRole role = SoundRole::Effect;
};

// Lines before the first "X:" belong to no tune and are skipped. The group lines must match to the
// letter, and a tune without one stays an effect. If a tune has several titles, the last one
// counts.
std::vector<Tune> ListTunes(const fs::path& book) {
  std::vector<Tune> tunes;
  std::istringstream lines(ReadFile(book));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("X:")) tunes.push_back({line.substr(2)});
    if (tunes.empty()) continue;
    if (line.starts_with("T:")) tunes.back().title = line.substr(2);
    if (line == "G:music") tunes.back().role = SoundRole::Music;
    if (line == "G:ambience") tunes.back().role = SoundRole::Ambience;
  }
  return tunes;
}

std::string ToMidi(const fs::path& book, const Tune& tune) {
  // A scratch folder of the engine's, which a later run clears if this one is killed before it is removed.
  const TemporaryFolder scratch;
  const fs::path file = scratch.Path() / "tune.mid";
  g_autofree char* report = nullptr;
  const char* command[] = {"abc2midi", book.c_str(), tune.number.c_str(), "-o", file.c_str(), nullptr};
  const bool ran = g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                                &report, nullptr, nullptr, nullptr);
  std::error_code unwritten;
  const std::string midi = fs::exists(file, unwritten) ? ReadFile(file) : "";
  // This must come before `report` is read as text, since it is still null when the program could
  // not be started.
  if (!ran) throw std::runtime_error("cannot run abc2midi");
  // In a loop, even a short bar or voice would be heard.
  const std::string_view said = report;
  const bool warned = tune.role != SoundRole::Effect && said.find("Warning") != said.npos;
  // The exit status is not asked for, so failure is told from a missing or empty file and from the
  // words of the report.
  if (midi.empty() || warned || said.find("Error") != said.npos) {
    throw std::runtime_error(fmt::format("{}: {}", tune.title, said));
  }
  return midi;
}

class Band {
 public:
  Band() {
    // FluidSynth's own first-time set-up is not safe for two threads at once.
    static std::mutex mutex;
    // Held to the end of the constructor, so the sound font is loaded under it too.
    const std::scoped_lock lock(mutex);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    // Play resets the synthesizer itself and then sets the reverb. A reset by the player would
    // undo that setting.
    fluid_settings_setint(settings_.get(), "player.reset-synth", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(synth_.get(), kSoundFont, 1) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
    }
  }

  Wave Play(const Tune& tune, const std::string& midi) {
    const bool loops = tune.role != SoundRole::Effect;
    Wave wave{.name = tune.title, .role = tune.role, .channels = loops ? 2 : 1};
    // Silences notes that still ring from the last tune and puts its controllers back. The reverb
    // sends must be set after this.
    fluid_synth_system_reset(synth_.get());
    constexpr int kReverbSend = 91;
    for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(synth_.get(), channel, kReverbSend, loops ? 60 : 35);

    // Declared inside Play so that it is gone before the next tune starts, and before the
    // synthesizer it plays on.
    const Owned<fluid_player_t> player(new_fluid_player(synth_.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());
    Record(wave, FramesIn(0.01));  // The player knows the length and the tempo only once it has begun.
    const double quarters = static_cast<double>(fluid_player_get_total_ticks(player.get())) / kTicksPerQuarter;
    const double secondsPerQuarter = fluid_player_get_midi_tempo(player.get()) * 1e-6;
    // Rounding hides a tune that ends a few ticks off: 7670 ticks are 15.98 quarters and count as
    // 16, which at 0.5 s each makes a loop of 8 s. The samples run on past that point with the
    // ringing.
    if (loops) wave.loopFrames = FramesIn(std::round(quarters) * secondsPerQuarter);
    Record(wave, FramesIn(quarters * secondsPerQuarter + kRingSeconds));
    return wave;
  }

 private:
  void Record(Wave& wave, size_t frames) {
    std::vector<float> stereo(2 * frames);
    // Both channels go into one buffer, left at the even places and right at the odd ones.
    fluid_synth_write_float(synth_.get(), frames, stereo.data(), 0, 2, stereo.data(), 1, 2);
    if (wave.channels == 2) {
      wave.samples.insert(wave.samples.end(), stereo.begin(), stereo.end());
    } else {
      // Mono is the sum of both sides, not their mean.
      for (size_t i = 0; i < stereo.size(); i += 2) wave.samples.push_back(stereo[i] + stereo[i + 1]);
    }
  }

  // Members are destroyed in reverse order, so the synthesizer goes before the settings it was
  // made from. Keep them in this order.
  Owned<fluid_settings_t> settings_{nullptr, delete_fluid_settings};
  Owned<fluid_synth_t> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

std::vector<Wave> PlayScores(const fs::path& book) {
  Band band;
  std::vector<Wave> waves;
  for (const Tune& tune : ListTunes(book)) waves.push_back(band.Play(tune, ToMidi(book, tune)));
  return waves;
}

}  // namespace nuvo::bake
