// The shipped sounds: every sound the code plays is in the loading scene's audio library with a
// clip that reads; the generator writes the same bytes on every run, the ones shipped; no clip
// clips, and no effect is louder than a found word's chime.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engyn/assets/AssetTypes.hpp"
#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneTypes.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;

const fs::path kSource = MG_SOURCE_DIR;
const fs::path kContent = kSource / "content";

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names the code and the templates play: literals "sfx_…", "btn_…", "stg_…" in the game's and
// the framework's sources and in the templates and scenes. A literal ending in "_" is the stem the
// code numbers ("sfx_letter_select_" + the letter's place, "sfx_combo_" + the step).
std::set<std::string> PlayedNames() {
  // Literals of the same look that are not sounds: the text keys are read from the texts, and
  // the saved switch's key.
  const nlohmann::json texts =
      nlohmann::json::parse(ReadFile(kContent / "StreamingAssets" / "localization" / "en.json"));
  std::set<std::string> notSounds = {"sfx_setting"};
  const auto collectKeys = [&](const nlohmann::json& j, auto&& self) -> void {
    if (j.is_object())
      for (auto it = j.begin(); it != j.end(); ++it) {
        notSounds.insert(it.key());
        self(it.value(), self);
      }
    else if (j.is_array())
      for (const auto& e : j) self(e, self);
  };
  collectKeys(texts, collectKeys);
  const std::map<std::string, int> numbered = {{"sfx_letter_select_", 10}, {"sfx_combo_", 6}};

  const std::regex literal("\"((?:sfx|btn|stg)_[A-Za-z0-9_]*)\"");
  std::set<std::string> names;
  auto scan = [&](const fs::path& folder, auto accept) {
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      const std::string path = e.path().generic_string();
      if (!e.is_regular_file() || path.find("/tests/") != std::string::npos || !accept(path)) continue;
      const std::string text = ReadFile(e.path());
      for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
        const std::string name = (*m)[1];
        if (notSounds.count(name)) continue;
        if (name.back() == '_') {
          auto stem = numbered.find(name);
          if (stem == numbered.end()) {
            ADD_FAILURE() << path << " numbers the sound \"" << name
                          << "\", which no one told this check about";
            continue;
          }
          for (int i = 1; i <= stem->second; ++i)
            names.insert(name + (i < 10 ? "0" : "") + std::to_string(i));
        } else if (name != "sfx_combo_0") {  // the numbered stem, spelt in a comment
          names.insert(name);
        }
      }
    }
  };
  const auto code = [](const std::string& p) { return p.ends_with(".cpp") || p.ends_with(".hpp"); };
  const auto data = [](const std::string& p) {
    return p.ends_with(".tpl.json") || p.ends_with(".scene.json");
  };
  scan(kSource / "game", code);
  scan(kSource / "framework", code);
  scan(kContent / "Resources", data);
  scan(kContent / "Scenes", data);
  return names;
}

// The library the loading scene's audio manager is given.
std::string LoadingSceneLibrary() {
  const nlohmann::json scene = nlohmann::json::parse(ReadFile(kContent / "Scenes" / "Loading.scene.json"));
  for (const auto& root : scene.at("roots"))
    for (const auto& c : root.value("components", nlohmann::json::array()))
      if (c.value("$type", "") == "AudioManager") return c.value("library", "");
  return "";
}

struct Wav {
  int rate = 0;
  std::vector<int16_t> samples;  // mono
};
// The generator's files: the 44-byte header of one format chunk and the data.
Wav ReadWav(const fs::path& p) {
  const std::string b = ReadFile(p);
  Wav w;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b[22] != 1 || b[34] != 16) return w;
  w.rate = static_cast<uint8_t>(b[24]) | (static_cast<uint8_t>(b[25]) << 8);
  for (size_t i = 44; i + 1 < b.size(); i += 2)
    w.samples.push_back(
        static_cast<int16_t>(static_cast<uint8_t>(b[i]) | (static_cast<uint8_t>(b[i + 1]) << 8)));
  return w;
}

// The loudest 50 ms, as root mean square of full scale.
double Loudness(const Wav& w) {
  const size_t window = static_cast<size_t>(w.rate / 20);
  double best = 0;
  for (size_t i = 0; i < w.samples.size(); i += window / 4) {
    double sum = 0;
    for (size_t j = i; j < std::min(w.samples.size(), i + window); ++j)
      sum += static_cast<double>(w.samples[j]) * w.samples[j];
    best = std::max(best, std::sqrt(sum / static_cast<double>(window)) / 32768.0);
  }
  return best;
}

uint64_t Hash(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::map<std::string, uint64_t> Hashes(const fs::path& folder) {
  std::map<std::string, uint64_t> out;
  for (const auto& e : fs::directory_iterator(folder))
    out[e.path().filename().string()] = Hash(ReadFile(e.path()));
  return out;
}

TEST(Sounds, EverySoundTheCodeOrATemplatePlaysIsShippedInTheLoadingScenesLibrary) {
  HeadlessHost host;
  static TypeRegistry registry;
  RegisterSceneTypes(registry);
  RegisterAssetTypes(registry);
  RegisterAudioTypes(registry);
  Resources::SetRoot(kContent / Resources::FolderName);
  const std::string path = LoadingSceneLibrary();
  ASSERT_TRUE(path.starts_with("res:")) << "the loading scene has no audio manager with a library";
  Ref<AudioLibrary> library = Resources::Load<AudioLibrary>(path.substr(4));
  ASSERT_TRUE(library) << path;
  const std::set<std::string> played = PlayedNames();
  EXPECT_GT(played.size(), 40u);
  for (const std::string& name : played) {
    const AudioEntry* entry = library->Find(name);
    if (!entry) {
      ADD_FAILURE() << "\"" << name << "\" is played but not shipped";
      continue;
    }
    ASSERT_TRUE(entry->clip) << name;
    EXPECT_GT(entry->clip->Length(), 0.f) << name;
    EXPECT_FALSE(Resources::PathOf(*entry->clip).empty()) << name << ": a shipped file";
  }
  // The music the map and the board ask for, and the levels' ambiance by location.
  std::set<std::string> playlists = {"map", "board"};
  const nlohmann::json game = nlohmann::json::parse(ReadFile(kContent / "Resources" / "game.json"));
  for (const auto& map : game.at("config").at("map_v3").at("map")) playlists.insert(map.at("ambiance_music"));
  for (const std::string& playlist : playlists) {
    const AudioPlaylist* p = library->FindPlaylist(playlist);
    ASSERT_TRUE(p && !p->sounds.empty()) << playlist;
    for (const std::string& s : p->sounds) {
      const AudioEntry* e = library->Find(s);
      ASSERT_TRUE(e) << s;
      EXPECT_TRUE(e->music) << s;
    }
  }
}

TEST(Sounds, TheGeneratorWritesTheShippedBytesOnEveryRunUnclippedAndNoEffectLouderThanTheChime) {
  Testing::TempFolder first("sounds"), second("sounds");
  for (const fs::path& out : {first.Path(), second.Path()}) {
    const std::string command = std::string(MG_SOUNDS_EXE) + " " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  const std::map<std::string, uint64_t> a = Hashes(first / "Sounds"), b = Hashes(second / "Sounds");
  EXPECT_EQ(a, b) << "two runs differ";
  EXPECT_EQ(a, Hashes(kContent / "Resources" / "Sounds"))
      << "the shipped sounds are not the generator's: run scripts/make-sounds";

  const double chime = Loudness(ReadWav(first / "Sounds" / "sfx_combo_01.wav"));
  ASSERT_GT(chime, 0.05);
  const double ceiling = 32767.0 * std::pow(10.0, -1.0 / 20.0);  // -1 dBFS
  for (const auto& [file, hash] : a) {
    if (!file.ends_with(".wav")) continue;
    SCOPED_TRACE(file);
    const Wav w = ReadWav(first / "Sounds" / file);
    ASSERT_GT(w.samples.size(), 0u);
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, ceiling);
    EXPECT_GT(peak, 0);
    EXPECT_LE(Loudness(w), chime * 1.001);
  }
}

}  // namespace
