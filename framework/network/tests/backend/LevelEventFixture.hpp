#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Lanternfold::Network::Testing {

// The level events a back end announces, read from a fixture {"events": [{"id", "type", "config_name",
// "start", "duration", ...}], "level_events": [...], "events_levels_v2": {...}, "events_maps": {...}}
// whose "start" is seconds after the back end's start; each row's other members go as they are.
// The login's game data gets the rows with their "starting_timestamp" and the tables beside the
// shipped ones in its "config".
struct LevelEventFixture {
  static constexpr const char* FileName = "events.json";
  static constexpr size_t MaxRows = 100;

  // A fixture that does not read (not an object, an unknown table, a row without its id, type,
  // config name, start or a positive duration, a row with its own "starting_timestamp", past
  // MaxRows) is an std::invalid_argument. `startedAt`: the back end's start on its own clock.
  static LevelEventFixture Parse(const std::string& text, int64_t startedAt);
  // The file's text; none when there is no such file.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  // The login's game data with these events in its "config" (a row of an id the data has already,
  // or a level event of its config name, is replaced); the text as it was when it is not a JSON
  // object.
  std::string WithEvents(const std::string& gameData) const;

  std::string tables;  // the fixture as the game reads it, JSON text, its rows timed
  size_t rows = 0;
};

}  // namespace Lanternfold::Network::Testing
