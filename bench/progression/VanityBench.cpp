// The parse of a "vanity" table of 1,000 items (tiles, backgrounds and wheels in turn, with
// windows, colours, versions and prices as objects; goal 3 ms), from the parsed document.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

// The shared fields end in a comma and a space, so each case must start with a field and end
// without a comma; the closing brace is added at the return.
std::string Item(const std::string& id, int i) {
  std::string row = R"({"id": ")" + id + R"(", "name_tid": "name_)" + id + R"(", "display_order": )" +
                    std::to_string(i % 17) +
                    R"(, "min_version": "1.2", "start_timestamp": 1767225600, "end_timestamp": 1798761600, )";
  // The remainder must pick the same kind here as in Table, where 0 is a tile, 1 a background and
  // 2 a wheel; otherwise an item would carry another kind's fields. The cases also vary the type
  // of "unlock_value": a number, an object and a string.
  switch (i % 3) {
    case 0:
      row +=
          R"("unlock_type": "unlock_by_level", "unlock_value": 15, "image_background": "bg", "image_filled": "filled",
                "letter_color_hinted": "#2F5D34", "letter_color_filled": "#F4F1E4")";
      break;
    case 1:
      row +=
          R"("unlock_type": "unlock_by_purchase", "unlock_value": {"gold": 300}, "image": "pond", "particles": "p")";
      break;
    default:
      row +=
          R"("unlock_type": "UnlockByReward", "unlock_value": "tid", "image": "bark", "letter_color": "#3B2A1A",
                "preview_color": "#C98B4B", "preview_letter_color": "#FFF8EC")";
  }
  return row + "}";
}

// The three defaults count towards `items`, so the loop starts at 3. For 1,000 it adds 333 tiles,
// 332 backgrounds and 332 wheels, which makes 1,000 with the defaults. An argument below 3 still
// gives three items.
std::string Table(int items) {
  std::string kinds[3] = {
      R"({"id": "tile_default", "name_tid": "t", "unlock_type": "unlock_by_default", "unlock_value": ""})",
      R"({"id": "background_default", "name_tid": "b", "unlock_type": "unlock_by_default", "unlock_value": ""})",
      R"({"id": "wheel_default", "name_tid": "w", "unlock_type": "unlock_by_default", "unlock_value": ""})"};
  const char* prefixes[3] = {"tile_", "background_", "wheel_"};
  // Each list already holds its default, so a leading comma is always right. For i = 4 this
  // appends "background_4" to the second list.
  for (int i = 3; i < items; ++i) kinds[i % 3] += "," + Item(prefixes[i % 3] + std::to_string(i), i);
  return R"({"globals": [{"key": "enabled", "value": true}, {"key": "minimum_level", "value": 12},
             {"key": "minimum_version", "value": "1.0"}, {"key": "minimum_tutorial_level", "value": 12},
             {"key": "opponent_default_tile", "value": "tile_default"}], "tiles": [)" +
         kinds[0] + R"(], "backgrounds": [)" + kinds[1] + R"(], "wheels": [)" + kinds[2] + "]}";
}

void BM_VanityParse1000(benchmark::State& state) {
  Engyn::HeadlessHost host;
  auto table = Lanternfold::Attributes::JsonAttrParser().ParseString(Table(1000));
  size_t items = 0;
  for (auto _ : state) {
    // A null result counts as zero items, which the check after the loop then reports.
    auto config = VanityConfigParser::Parse(table, "3.2.0");
    items = config ? config->AllVanityItems.Count() : 0;
    benchmark::DoNotOptimize(items);
  }
  // Looks at the count from the last pass, so a parser that drops or refuses rows fails the
  // benchmark instead of showing a time for less work.
  if (items != 1000) state.SkipWithError("the table was not read whole");
}
BENCHMARK(BM_VanityParse1000)->Unit(benchmark::kMillisecond);

}  // namespace
