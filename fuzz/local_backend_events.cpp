// The local back end's level-event fixture over any bytes. A fixture is taken or refused with
// std::invalid_argument; a taken one keeps each row, timed from the start by its "start", and its
// merge into game data is a JSON object holding every row's id, the same when merged twice; game
// data that is not a JSON object is left as it was.
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/tests/backend/LevelEventFixture.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Network::Testing::LevelEventFixture;

constexpr int64_t kStarted = 1'800'000'000;
constexpr const char* kGameData =
    R"({"config": {"events": {"events": [{"id": "default", "type": "TOURNAMENT"}]}, "events_maps": {"m": []}},)"
    R"( "user": {}})";

AttrPtr<Attr> Json(const std::string& text) {
  try {
    return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return {};
  }
}

AttrPtr<Attr> Member(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node;
  return dic.TryGet(key, node) ? node : AttrPtr<Attr>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<LevelEventFixture> fixture;
  try {
    fixture = LevelEventFixture::Parse(text, kStarted);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  // Taken: the input read as JSON, its rows each with an id and a start.
  const AttrPtr<Attr> input = Json(text);
  FuzzCheck(input && input->IsDic(), "a fixture that is not a JSON object was taken");
  const AttrPtr<Attr> inputRows = Member(*input->AsDic(), "events");
  FuzzCheck(inputRows && inputRows->IsList(), "a fixture without its rows was taken");
  const AttrPtr<AttrList> given = inputRows->AsList();
  FuzzCheck(fixture->rows == static_cast<size_t>(given->Count()) && fixture->rows > 0 &&
                fixture->rows <= LevelEventFixture::MaxRows,
            "the rows taken are not the rows given");
  const AttrPtr<Attr> tables = Json(fixture->tables);
  FuzzCheck(tables && tables->IsDic(), "the tables are not a JSON object");
  const AttrPtr<AttrList> timed = tables->AsDic()->Get("events")->AsList();
  FuzzCheck(timed && timed->Count() == given->Count(), "the timed rows are not the rows given");
  std::map<std::string, int64_t> starts;
  for (int32_t i = 0; i < given->Count(); ++i) {
    const AttrPtr<AttrDic> in = given->Get(i)->AsDic();
    const AttrPtr<AttrDic> out = timed->Get(i)->AsDic();
    FuzzCheck(in && out, "a row is not an object");
    const int64_t start = in->GetValue("start")->ToLong();
    FuzzCheck(out->GetValue("starting_timestamp")->ToLong() == kStarted + start && !out->ContainsKey("start"),
              "a row is not timed from the start");
    FuzzCheck(out->GetValue("duration")->ToLong() > 0, "a row lasts no time");
    starts[out->GetValue("id")->ToString()] = kStarted + start;
  }

  const std::string once = fixture->WithEvents(kGameData);
  const AttrPtr<Attr> merged = Json(once);
  FuzzCheck(merged && merged->IsDic(), "the merged game data is not a JSON object");
  const AttrPtr<AttrList> rows =
      merged->AsDic()->Get("config")->AsDic()->Get("events")->AsDic()->Get("events")->AsList();
  FuzzCheck(rows != nullptr, "the merged game data has no rows");
  std::map<std::string, int64_t> found;
  for (const AttrPtr<Attr>& row : *rows)
    if (row && row->IsDic())
      found[row->AsDic()->GetValue("id")->ToString()] =
          row->AsDic()->GetValue("starting_timestamp")->ToLong();
  FuzzCheck(found.count("default") == 1, "the shipped row went");
  for (const auto& [id, start] : starts) {
    // A later row of the same id replaced the earlier: the last one's start holds.
    FuzzCheck(found.count(id) == 1 && found.at(id) == start, "a row is missing from the merged game data");
  }
  FuzzCheck(fixture->WithEvents(once) == once, "a second merge changed the game data");
  FuzzCheck(fixture->WithEvents("[1, 2]") == "[1, 2]", "game data that is not an object was changed");
  return 0;
}
