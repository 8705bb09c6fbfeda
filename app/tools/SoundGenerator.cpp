// Makes the game's sounds: the interface's effects and the two music loops (the map's and the
// board's), synthesised from sine and triangle tones, plucks and filtered noise under envelopes, and
// writes them as 16-bit mono WAV files beside the audio library that names them
// (Sounds/InterfaceSounds.asset.json). Run by scripts/make-sounds; the output is committed, so the
// sounds change only when this file does. Every run writes the same bytes: no clock, a seeded noise.
//
// Loudness: each effect is scaled to a share of the found-word chime's loudest 50 ms (none is
// louder), the music sits well below it, and no peak reaches -1 dBFS.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engyn/assets/WavEncoder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.85;  // -1.4 dBFS

using Buffer = std::vector<double>;

double Note(double semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}
// C5 and the notes above it by semitones.
double FromC5(double semitones) {
  return Note(3.0 + semitones);
}

// A small fixed noise source (xorshift), seeded per sound.
class Noise {
 public:
  explicit Noise(uint32_t seed) : _s(seed ? seed : 1u) {}
  double Next() {
    _s ^= _s << 13;
    _s ^= _s >> 17;
    _s ^= _s << 5;
    return static_cast<double>(_s) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t _s;
};

enum class Wave { Sine, Triangle, Bell, Pluck };

double Oscillator(Wave w, double phase) {
  const double s = std::sin(2 * kPi * phase);
  switch (w) {
    case Wave::Sine:
      return s;
    case Wave::Triangle: {
      const double f = phase - std::floor(phase);
      return 4.0 * std::fabs(f - 0.5) - 1.0;
    }
    case Wave::Bell:
      return 0.7 * s + 0.2 * std::sin(2 * kPi * phase * 2.0) + 0.1 * std::sin(2 * kPi * phase * 3.01);
    case Wave::Pluck:
      return 0.8 * s + 0.2 * std::sin(2 * kPi * phase * 2.0);
  }
  return s;
}

struct Tone {
  double start = 0;     // seconds
  double hz = 440;      // at the start
  double endHz = 0;     // a glide to here over the length (0: none)
  double length = 0.2;  // seconds, the release included
  double level = 1.0;
  Wave wave = Wave::Sine;
  double attack = 0.004;
  double decay = 6.0;  // the exponential fall per second after the attack (0: held, then released)
  double release = 0.03;
};

// Adds a tone into `b`; with `wrap` its tail runs on from the buffer's start (a seamless loop).
void Add(Buffer& b, const Tone& t, bool wrap = false) {
  const int start = static_cast<int>(std::lround(t.start * kRate));
  const int n = static_cast<int>(std::lround(t.length * kRate));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double hz = t.endHz > 0 ? t.hz + (t.endHz - t.hz) * time / t.length : t.hz;
    phase += hz / kRate;
    double env = time < t.attack ? time / t.attack : std::exp(-t.decay * (time - t.attack));
    const double left = t.length - time;
    if (left < t.release) env *= left / t.release;
    int at = start + i;
    if (wrap) at %= static_cast<int>(b.size());
    if (at < 0 || at >= static_cast<int>(b.size())) continue;
    b[static_cast<size_t>(at)] += t.level * env * Oscillator(t.wave, phase);
  }
}

// A burst of noise through a two-pole low-pass whose corner glides from `fromHz` to `toHz`.
void AddNoise(Buffer& b, double start, double length, double level, double fromHz, double toHz, double decay,
              uint32_t seed) {
  Noise noise(seed);
  const int s = static_cast<int>(std::lround(start * kRate));
  const int n = static_cast<int>(std::lround(length * kRate));
  double y1 = 0, y2 = 0;
  for (int i = 0; i < n && s + i < static_cast<int>(b.size()); ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double corner = fromHz + (toHz - fromHz) * time / length;
    const double a = 1.0 - std::exp(-2 * kPi * corner / kRate);
    y1 += a * (noise.Next() - y1);
    y2 += a * (y1 - y2);
    double env = std::min(1.0, time / 0.002) * std::exp(-decay * time);
    const double left = length - time;
    if (left < 0.02) env *= left / 0.02;
    b[static_cast<size_t>(s + i)] += level * env * y2;
  }
}

// The loudest 50 ms, as root mean square.
double Loudness(const Buffer& b) {
  const size_t w = kRate / 20;
  double best = 0;
  for (size_t i = 0; i + w <= std::max(b.size(), w); i += w / 4) {
    double sum = 0;
    for (size_t j = i; j < std::min(b.size(), i + w); ++j) sum += b[j] * b[j];
    best = std::max(best, std::sqrt(sum / static_cast<double>(w)));
  }
  return best;
}

double PeakOf(const Buffer& b) {
  double p = 0;
  for (double v : b) p = std::max(p, std::fabs(v));
  return p;
}

struct Sound {
  std::string name;
  double seconds;
  double share;  // of the found-word chime's loudness
  std::function<void(Buffer&)> draw;
  bool music = false;
  std::string group = "sfx";
};

// A short soft click of the interface at `hz`.
void Click(Buffer& b, double hz, double level = 1.0) {
  Add(b, {0.0, hz, hz * 0.8, 0.09, level, Wave::Sine, 0.002, 40.0, 0.02});
  Add(b, {0.0, hz * 2, 0, 0.04, level * 0.25, Wave::Sine, 0.001, 70.0, 0.01});
}

// A chime of notes (semitones from C5) one after the other, each a bell.
void Chime(Buffer& b, const std::vector<double>& notes, double step, double length, double level,
           double brightness = 0.0) {
  for (size_t i = 0; i < notes.size(); ++i) {
    const double hz = FromC5(notes[i]);
    const double at = step * static_cast<double>(i);
    Add(b, {at, hz, 0, length, level, Wave::Bell, 0.005, 4.5, 0.05});
    if (brightness > 0)
      Add(b, {at, hz * 4.0, 0, length * 0.6, level * brightness, Wave::Sine, 0.002, 9.0, 0.04});
  }
}

// A coin: two quick metallic pings.
void Coin(Buffer& b, double semitones, double level = 1.0) {
  for (int i = 0; i < 2; ++i) {
    const double hz = FromC5(semitones + 5.0 * i);
    const double at = 0.06 * i;
    Add(b, {at, hz, 0, 0.22, level, Wave::Sine, 0.001, 14.0, 0.03});
    Add(b, {at, hz * 2.76, 0, 0.12, level * 0.35, Wave::Sine, 0.001, 25.0, 0.02});
    Add(b, {at, hz * 5.4, 0, 0.06, level * 0.15, Wave::Sine, 0.001, 40.0, 0.01});
  }
}

// A soft pad chord held for a beat span, with slow attack (the music's bed).
void Pad(Buffer& b, double at, double length, const std::vector<double>& notes, double level) {
  for (double n : notes) {
    Add(b, {at, FromC5(n - 12), 0, length, level, Wave::Triangle, 0.25, 0.0, 0.35}, true);
    Add(b, {at, FromC5(n - 12) * 1.003, 0, length, level * 0.5, Wave::Sine, 0.3, 0.0, 0.4}, true);
  }
}

// A music loop: chords a bar each under a plucked melody (semitones from C5, one per beat; a value
// below -50 rests), rendered round the loop so its end runs into its start.
Buffer Loop(double bpm, const std::vector<std::vector<double>>& chords, const std::vector<double>& melody,
            double beatsPerChord) {
  const double beat = 60.0 / bpm;
  const double seconds = beat * beatsPerChord * static_cast<double>(chords.size());
  Buffer b(static_cast<size_t>(std::lround(seconds * kRate)), 0.0);
  for (size_t c = 0; c < chords.size(); ++c)
    Pad(b, beat * beatsPerChord * static_cast<double>(c), beat * beatsPerChord + 0.3, chords[c], 0.12);
  for (size_t i = 0; i < melody.size(); ++i) {
    if (melody[i] < -50) continue;
    Add(b,
        {beat * static_cast<double>(i), FromC5(melody[i]), 0, beat * 1.6, 0.35, Wave::Pluck, 0.006, 3.0, 0.1},
        true);
  }
  return b;
}

std::vector<Sound> Sounds() {
  std::vector<Sound> s;
  // The letters of the wheel, rising along a pentatonic scale with the letter's place.
  const double pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  for (int i = 0; i < 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "sfx_letter_select_%02d", i + 1);
    const double hz = FromC5(pentatonic[i]);
    s.push_back({name, 0.16, 0.55, [hz](Buffer& b) {
                   Add(b, {0.0, hz, 0, 0.16, 1.0, Wave::Pluck, 0.003, 22.0, 0.03});
                 }});
  }
  s.push_back({"sfx_letter_selection", 0.14, 0.45, [](Buffer& b) {
                 Add(b, {0.0, FromC5(0), 0, 0.14, 1.0, Wave::Triangle, 0.003, 25.0, 0.03});
               }});
  // A found word's chime, then the combos rising by a whole tone a step; combo 1 is the reference.
  for (int i = 1; i <= 6; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "sfx_combo_%02d", i);
    const double root = 2.0 * (i - 1);
    s.push_back({name, 0.9, 1.0, [root](Buffer& b) { Chime(b, {root, root + 7}, 0.08, 0.8, 1.0); }});
  }
  // The bonus word: brighter, three notes up (start) and a sparkle back down and up (end).
  s.push_back({"sfx_bonus_word_start", 0.9, 0.95, [](Buffer& b) {
                 Chime(b, {12, 16, 19}, 0.06, 0.75, 0.8, 0.3);
               }});
  s.push_back({"sfx_bonus_word_end", 0.9, 0.95, [](Buffer& b) {
                 Chime(b, {19, 16, 24}, 0.06, 0.75, 0.8, 0.35);
               }});
  s.push_back({"sfx_hint_letter_placed", 0.5, 0.75, [](Buffer& b) {
                 Chime(b, {9, 14}, 0.05, 0.45, 1.0, 0.2);
               }});
  // Coins.
  s.push_back({"sfx_coin_collected_01", 0.3, 0.7, [](Buffer& b) { Coin(b, 23); }});
  s.push_back({"sfx_travel_points", 0.3, 0.65, [](Buffer& b) { Coin(b, 19); }});
  s.push_back({"sfx_travel_point_awarded", 0.3, 0.7, [](Buffer& b) { Coin(b, 26); }});
  s.push_back({"sfx_squirrel_coin", 0.3, 0.65, [](Buffer& b) { Coin(b, 21); }});
  s.push_back({"sfx_daily_reward_collect", 0.3, 0.7, [](Buffer& b) { Coin(b, 24); }});
  // The piggy bank: a coin dropped in, the last one that fills it, and the bank broken open.
  s.push_back({"sfx_piggy_bank_contribute", 0.3, 0.6, [](Buffer& b) { Coin(b, 17); }});
  s.push_back({"sfx_piggy_bank_contribute_full", 0.3, 0.7, [](Buffer& b) { Coin(b, 28); }});
  s.push_back({"sfx_piggy_bank_open", 0.3, 0.7, [](Buffer& b) { Coin(b, 14); }});
  // The word's result: the board plays it for every traced word, found or not, so it says
  // neither yes nor no: a soft wooden knock. A found word is told by its letters flying to the
  // board and, in a run, by the combo chimes.
  s.push_back({"sfx_negative", 0.2, 0.45, [](Buffer& b) {
                 Add(b, {0.0, Note(-2), Note(-5), 0.14, 1.0, Wave::Sine, 0.003, 28.0, 0.03});
                 Add(b, {0.0, Note(10), 0, 0.05, 0.2, Wave::Sine, 0.001, 60.0, 0.01});
                 AddNoise(b, 0.0, 0.03, 0.3, 2500, 800, 80.0, 91);
               }});
  // Stingers: falling minor for a loss, a rising major chord for a win.
  auto falling = [](Buffer& b) { Chime(b, {7, 3, 0, -5}, 0.18, 0.9, 0.9); };
  s.push_back({"sfx_stinger_negative_01", 1.5, 0.8, falling});
  s.push_back({"sfx_stinger_game_lost", 1.5, 0.85, falling});
  auto rising = [](Buffer& b) {
    Chime(b, {0, 4, 7, 12}, 0.11, 1.0, 0.8, 0.15);
    Chime(b, {12}, 0, 1.1, 0.5, 0.2);
  };
  s.push_back({"sfx_stinger_positive_achievement_02", 1.5, 0.95, rising});
  s.push_back({"stg_victory", 1.5, 0.95, rising});
  s.push_back({"stg_mp_win", 1.5, 0.95, [](Buffer& b) { Chime(b, {2, 7, 11, 14}, 0.1, 1.0, 0.8, 0.2); }});
  // The duel search's portraits ticking by, and the opponent found.
  s.push_back({"sfx_mp_queue", 0.3, 0.55, [](Buffer& b) { Coin(b, 17); }});
  s.push_back({"sfx_stinger_positive_01", 1.5, 0.9, rising});
  // A trivia question answered, and one whose time ran out.
  s.push_back({"sfx_trivia_question_success", 0.9, 0.85, [](Buffer& b) {
                 Chime(b, {4, 9, 16}, 0.08, 0.7, 0.8, 0.15);
               }});
  s.push_back({"sfx_trivia_question_fail", 0.9, 0.8, [](Buffer& b) {
                 Chime(b, {7, 3, -2}, 0.12, 0.7, 0.8, 0.15);
               }});
  // The daily wheel: a peg's dry tick on the pointer, and the stingers of a special and a normal win.
  s.push_back({"sfx_wheel_click", 0.05, 0.4, [](Buffer& b) { Click(b, 1400, 0.8); }});
  s.push_back({"stg_wheel_01", 1.6, 0.95, [](Buffer& b) {
                 Chime(b, {0, 4, 7, 12, 16, 19}, 0.08, 1.2, 0.8, 0.25);
               }});
  s.push_back({"stg_wheel_02", 1.2, 0.9, [](Buffer& b) { Chime(b, {7, 12, 16}, 0.09, 0.9, 0.8, 0.2); }});
  s.push_back({"sfx_region_unlocked", 1.2, 0.85, [](Buffer& b) {
                 Chime(b, {0, 7, 12, 16}, 0.08, 1.0, 0.8, 0.2);
               }});
  // The title's greeting: a slow, low arpeggio.
  s.push_back({"sfx_splash", 1.4, 0.8, [](Buffer& b) { Chime(b, {-5, 0, 4, 7}, 0.14, 1.2, 0.7, 0.2); }});
  // The bomb: a woody tick and the blast (a noise swell falling through a low-pass, a thump).
  s.push_back({"sfx_bomb_countdown", 0.12, 0.6, [](Buffer& b) {
                 Add(b, {0.0, 1250, 900, 0.08, 0.8, Wave::Sine, 0.001, 45.0, 0.01});
                 AddNoise(b, 0.0, 0.05, 0.8, 3000, 1500, 60.0, 11);
               }});
  s.push_back({"sfx_bomb_explode", 1.0, 0.95, [](Buffer& b) {
                 AddNoise(b, 0.0, 1.0, 2.5, 2500, 150, 4.0, 23);
                 Add(b, {0.0, 80, 38, 0.6, 1.0, Wave::Sine, 0.003, 5.0, 0.1});
               }});
  s.push_back({"sfx_bomb_defuse", 0.3, 0.7, [](Buffer& b) {
                 Add(b, {0.0, FromC5(7), 0, 0.12, 1.0, Wave::Sine, 0.002, 18.0, 0.02});
                 Add(b, {0.1, FromC5(14), 0, 0.18, 1.0, Wave::Sine, 0.002, 14.0, 0.03});
               }});
  s.push_back({"sfx_board_timer_run_out_of_time", 0.18, 0.6, [](Buffer& b) {
                 Add(b, {0.0, Note(7), 0, 0.18, 1.0, Wave::Triangle, 0.005, 8.0, 0.04});
               }});
  s.push_back(
      {"sfx_tiles_destroy", 0.35, 0.6, [](Buffer& b) { AddNoise(b, 0.0, 0.35, 2.0, 600, 4000, 8.0, 31); }});
  // Power-ups: a quick rising sparkle.
  s.push_back({"sfx_tip_01", 0.5, 0.75, [](Buffer& b) { Chime(b, {12, 16, 19, 24}, 0.04, 0.4, 0.8, 0.2); }});
  s.push_back({"sfx_tip_02", 0.6, 0.8, [](Buffer& b) {
                 Chime(b, {12, 16, 19, 24, 28}, 0.04, 0.45, 0.8, 0.3);
               }});
  // The squirrel: a hop up, a soft landing, away again.
  s.push_back({"sfx_squirrel_jump", 0.22, 0.55, [](Buffer& b) {
                 Add(b, {0.0, 320, 760, 0.2, 1.0, Wave::Sine, 0.004, 6.0, 0.04});
               }});
  s.push_back({"sfx_squirrel_land", 0.16, 0.55, [](Buffer& b) {
                 Add(b, {0.0, 180, 110, 0.14, 1.0, Wave::Sine, 0.002, 20.0, 0.03});
                 AddNoise(b, 0.0, 0.06, 0.6, 900, 400, 40.0, 41);
               }});
  s.push_back({"sfx_squirrel_leave", 0.25, 0.55, [](Buffer& b) {
                 Add(b, {0.0, 700, 300, 0.24, 1.0, Wave::Sine, 0.004, 6.0, 0.04});
               }});
  s.push_back({"sfx_daily_reward_select", 0.2, 0.55, [](Buffer& b) {
                 Add(b, {0.0, FromC5(12), 0, 0.2, 1.0, Wave::Pluck, 0.003, 15.0, 0.03});
               }});
  s.push_back({"sfx_screenshot", 0.2, 0.5, [](Buffer& b) {
                 AddNoise(b, 0.0, 0.04, 1.0, 5000, 3000, 60.0, 51);
                 AddNoise(b, 0.09, 0.05, 1.0, 4000, 2500, 50.0, 52);
               }});
  // The interface's buttons.
  const struct {
    const char* name;
    double hz;
  } buttons[] = {
      {"btn_main", 660}, {"btn_close", 520}, {"btn_shop", 780}, {"btn_settings", 600}, {"btn_tip", 880}};
  for (const auto& button : buttons) {
    const double hz = button.hz;
    s.push_back({button.name, 0.1, 0.45, [hz](Buffer& b) { Click(b, hz); }, false, "ui"});
  }
  s.push_back({"btn_shuffle", 0.3, 0.5, [](Buffer& b) { AddNoise(b, 0.0, 0.3, 2.0, 800, 3000, 6.0, 61); },
               false, "ui"});
  s.push_back({"btn_star_on", 0.4, 0.6,
               [](Buffer& b) {
                 Chime(b, {19, 24}, 0.05, 0.35, 0.9, 0.3);
               },
               false, "ui"});
  // The music: two quiet loops of four bars in three (the map's in C, the board's calmer, in F).
  constexpr double rest = -99;
  s.push_back({"music_map", 0, 0.35,
               [](Buffer& b) {
                 b = Loop(96, {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},
                          {12, rest, 16, 9, rest, 12, 17, 16, 12, 14, rest, 11}, 3);
               },
               true, "music"});
  s.push_back({"music_board", 0, 0.3,
               [](Buffer& b) {
                 b = Loop(84, {{5, 9, 12}, {2, 5, 9}, {-2, 2, 5}, {0, 4, 7}},
                          {rest, 17, 21, rest, 14, rest, rest, 17, 12, rest, 16, rest}, 3);
               },
               true, "music"});
  // The rescue: an animal's picture complete, a warm rising arpeggio with a held top note.
  s.push_back({"stg_fernhaven_animal_complete", 1.5, 0.9, [](Buffer& b) {
                 Chime(b, {0, 4, 7, 11, 16}, 0.09, 1.1, 0.8, 0.2);
               }});
  // A jigsaw piece set into its slot: a short low knock.
  s.push_back({"gy_puzzle_stamp", 0.2, 0.6, [](Buffer& b) { Coin(b, 7); }});
  // A region completed: a wider rising arpeggio over two octaves.
  s.push_back({"stg_fernhaven_region_complete", 2.0, 0.9, [](Buffer& b) {
                 Chime(b, {0, 7, 12, 16, 19, 24}, 0.12, 1.4, 0.85, 0.2);
               }});
  return s;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string Library(const std::vector<Sound>& sounds) {
  std::string j = "{\n  \"$type\": \"AudioLibrary\",\n  \"sounds\": [\n";
  for (size_t i = 0; i < sounds.size(); ++i) {
    const Sound& s = sounds[i];
    j += "    {\"name\": \"" + s.name + "\", \"clip\": \"res:Sounds/" + s.name + "\", \"group\": \"" +
         s.group + "\", \"music\": " + (s.music ? "true" : "false") + "}" +
         (i + 1 < sounds.size() ? "," : "") + "\n";
  }
  // The map's music, the board's, and the board's ambiance by location (the levels' "ambiance_music").
  j += "  ],\n  \"playlists\": [\n    {\"name\": \"map\", \"sounds\": [\"music_map\"]},\n"
       "    {\"name\": \"board\", \"sounds\": [\"music_board\"]}";
  for (const char* location : {"forest", "lake", "hills", "canyon", "peaks"})
    j += std::string(",\n    {\"name\": \"ambiance_") + location + "\", \"sounds\": [\"music_board\"]}";
  j += "\n  ]\n}\n";
  return j;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  const fs::path root = fs::path(argv[1]) / "Sounds";
  std::vector<Sound> sounds = Sounds();
  // The found-word chime sets the loudness every effect is measured against.
  double reference = 0;
  for (const Sound& s : sounds) {
    if (s.name != "sfx_combo_01") continue;
    Buffer b(static_cast<size_t>(std::lround(s.seconds * kRate)), 0.0);
    s.draw(b);
    reference = Loudness(b) * kPeak / PeakOf(b);  // the chime at its highest peak
  }
  bool ok = reference > 0;
  for (const Sound& s : sounds) {
    Buffer b(static_cast<size_t>(std::lround(s.seconds * kRate)), 0.0);
    s.draw(b);
    const double loud = Loudness(b), peak = PeakOf(b);
    if (loud <= 0 || peak <= 0) {
      std::fprintf(stderr, "%s: silent\n", s.name.c_str());
      ok = false;
      continue;
    }
    const double gain = std::min(reference * s.share / loud, kPeak / peak);
    std::vector<int16_t> pcm(b.size());
    for (size_t i = 0; i < b.size(); ++i)
      pcm[i] = static_cast<int16_t>(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767.0));
    const std::vector<uint8_t> wav = Engyn::EncodeWav16(pcm, kRate, 1);
    ok &= WriteFile(root / (s.name + ".wav"), std::string(wav.begin(), wav.end()));
  }
  ok &= WriteFile(root / "InterfaceSounds.asset.json", Library(sounds));
  std::printf("%s\n", ok ? "sounds written" : "some sounds failed");
  return ok ? 0 : 1;
}
