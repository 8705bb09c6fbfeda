/*
 * Turns a fixture of level events into timed JSON tables and merges them into a login's game data.
 * Parse checks the text strictly, makes each row's start absolute and keeps the result as text in
 * tables; WithEvents parses that text again for each call, so calls share no attribute nodes.
 * Parse throws on a bad fixture, while WithEvents returns the game data unchanged when the shapes
 * do not fit. Changes are made to a parsed copy and written out only at the end, so no half-merged
 * data can come back.
 */
#include "framework/network/tests/backend/LevelEventFixture.hpp"

#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::AttrValueType;
using Attributes::MakeAttr;

namespace {

constexpr const char* kRows = "events";
constexpr const char* kLevelEvents = "level_events";
constexpr const char* kLevels = "events_levels_v2";
constexpr const char* kMaps = "events_maps";
// No overflow once the start is added, and no event lasting past any clock.
constexpr int64_t kBound = int64_t{1} << 40;

// The member under `key`; none when absent (Get gives an empty value then).
AttrPtr<Attr> Member(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node;
  return dic.TryGet(key, node) ? node : AttrPtr<Attr>();
}

// Turns a parser exception into an empty pointer, so both callers need just one check for text
// that does not parse and text that is not an object.
AttrPtr<Attr> ParseJson(const std::string& text) {
  try {
    return Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return {};
  }
}

// Being noreturn, it lets the callers use the value they have just checked without another branch.
[[noreturn]] void Refuse(const std::string& why) {
  throw std::invalid_argument("the level event fixture " + why);
}

// The text must be a non-empty string; a number is refused even though it could be written as
// text. Put relies on this for "id" and "config_name", since an empty text there would match
// entries that lack the member.
std::string TextOf(const AttrDic& row, const char* key) {
  const AttrPtr<Attr> node = Member(row, key);
  if (!node || !node->IsValue() || node->AsValue()->AttrValueType() != AttrValueType::STRING ||
      node->AsValue()->ToString().empty())
    Refuse(std::string("has a row without its text \"") + key + "\"");
  return node->AsValue()->ToString();
}

int64_t SecondsOf(const AttrDic& row, const char* key) {
  const AttrPtr<Attr> node = Member(row, key);
  if (!node || !node->IsValue()) Refuse(std::string("has a row without its \"") + key + "\"");
  // Only the whole number types pass, so neither 1.5 nor "60" is quietly converted by ToLong.
  const AttrValueType type = node->AsValue()->AttrValueType();
  if (type != AttrValueType::INT && type != AttrValueType::LONG)
    Refuse(std::string("has a row whose \"") + key + "\" is not a whole number");
  return node->AsValue()->ToLong();
}

AttrPtr<AttrList> ListOf(const AttrDic& dic, const char* key) {
  const AttrPtr<Attr> node = Member(dic, key);
  // An absent list is an empty pointer, not an error: the caller decides whether the table is
  // needed. Exactly MaxRows entries still pass.
  if (!node) return {};
  if (!node->IsList()) Refuse(std::string("has a \"") + key + "\" that is not a list");
  if (static_cast<size_t>(node->AsList()->Count()) > LevelEventFixture::MaxRows)
    Refuse(std::string("has too many \"") + key + "\"");
  return node->AsList();
}

// The dictionary under `key`, made when absent; none when it is there but not a dictionary.
AttrPtr<AttrDic> DicIn(AttrDic& parent, const char* key) {
  AttrPtr<Attr> node = Member(parent, key);
  if (!node) {
    parent.Set(key, MakeAttr<AttrDic>());
    // Read back from the parent, so that the caller's changes go to the node the parent holds.
    node = Member(parent, key);
  }
  return node && node->IsDic() ? node->AsDic() : AttrPtr<AttrDic>();
}

AttrPtr<AttrList> ListIn(AttrDic& parent, const char* key) {
  AttrPtr<Attr> node = Member(parent, key);
  if (!node) {
    parent.Set(key, MakeAttr<AttrList>());
    node = Member(parent, key);
  }
  return node && node->IsList() ? node->AsList() : AttrPtr<AttrList>();
}

// Gives an empty text for a null row, a row that is not a dictionary or a missing member, so Put
// can compare against shipped entries of any shape.
std::string MemberText(const AttrPtr<Attr>& row, const char* key) {
  if (!row || !row->IsDic()) return {};
  const AttrPtr<Attr> node = Member(*row->AsDic(), key);
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}

// Adds `row`, in the place of the entry with the same `key` member when there is one.
void Put(AttrList& list, const AttrPtr<Attr>& row, const char* key) {
  const std::string wanted = MemberText(row, key);
  // The first match is replaced where it stands, which keeps the list's order. Two fixture rows
  // with one id leave a single entry, the later one, as the second finds the first already added.
  for (int32_t i = 0; i < list.Count(); ++i)
    if (MemberText(list.Get(i), key) == wanted) {
      list.Set(i, row->Clone());
      return;
    }
  // A clone, so the target list and the fixture's tree do not share a row.
  list.Add(row->Clone());
}

}  // namespace

LevelEventFixture LevelEventFixture::Parse(const std::string& text, int64_t startedAt) {
  const AttrPtr<Attr> root = ParseJson(text);
  if (!root || !root->IsDic()) Refuse("is not a JSON object");
  const AttrDic& fixture = *root->AsDic();
  // An unknown key is refused, so a misspelt table name is not silently ignored. The message
  // quotes at most 64 characters of it.
  for (const auto& [key, node] : fixture)
    if (key != kRows && key != kLevelEvents && key != kLevels && key != kMaps)
      Refuse("has an unknown table \"" + std::string(key.substr(0, 64)) + "\"");
  const AttrPtr<AttrList> rows = ListOf(fixture, kRows);
  if (!rows || rows->Count() == 0) Refuse("has no \"events\"");
  LevelEventFixture out;
  auto tables = MakeAttr<AttrDic>();
  auto timed = MakeAttr<AttrList>();
  for (const AttrPtr<Attr>& node : *rows) {
    if (!node || !node->IsDic()) Refuse("has an event row that is not an object");
    // A clone, as "start" is removed below and the parsed fixture is const here.
    auto row = node->Clone()->AsDic();
    TextOf(*row, "id");
    TextOf(*row, "type");
    TextOf(*row, "config_name");
    if (row->ContainsKey("starting_timestamp"))
      Refuse("has a row with its own \"starting_timestamp\": its \"start\" is after the back end's start");
    const int64_t start = SecondsOf(*row, "start");
    const int64_t duration = SecondsOf(*row, "duration");
    // The bounds are checked before the addition below: with both limited to 2^40 seconds, start
    // plus startedAt stays far inside 64 bits for a real clock.
    if (start < -kBound || start > kBound || duration <= 0 || duration > kBound)
      Refuse("has a row that lasts no time or lies too far off");
    row->Remove("start");
    // With startedAt 1000, a "start" of 60 becomes 1060 and one of -100 becomes 900, an event
    // already running if its duration is over 100.
    row->SetValue("starting_timestamp", startedAt + start);
    timed->Add(row);
  }
  tables->Set(kRows, timed);
  // Counts the fixture's rows, repeated ids included, so it can exceed the number of entries
  // WithEvents adds.
  out.rows = static_cast<size_t>(timed->Count());
  if (const AttrPtr<AttrList> levelEvents = ListOf(fixture, kLevelEvents)) {
    for (const AttrPtr<Attr>& node : *levelEvents) {
      if (!node || !node->IsDic()) Refuse("has a level event that is not an object");
      // Checked for its refusal alone: WithEvents matches level events by this name.
      TextOf(*node->AsDic(), "config_name");
    }
    tables->Set(kLevelEvents, levelEvents->Clone());
  }
  // These two tables are dictionaries, so ListOf cannot check them; the same MaxRows limit is
  // applied here.
  for (const char* key : {kLevels, kMaps}) {
    const AttrPtr<Attr> node = Member(fixture, key);
    if (!node) continue;
    if (!node->IsDic()) Refuse(std::string("has a \"") + key + "\" that is not an object");
    if (static_cast<size_t>(node->AsDic()->Count()) > MaxRows)
      Refuse(std::string("has too many \"") + key + "\"");
    tables->Set(key, node->Clone());
  }
  out.tables = Attributes::JsonAttrSerializer().SerializeString(tables);
  return out;
}

std::optional<std::string> LevelEventFixture::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rows are matched by "id", level events by "config_name" and the two dictionaries by their keys;
// entries without a match stay as shipped.
std::string LevelEventFixture::WithEvents(const std::string& gameData) const {
  const AttrPtr<Attr> data = ParseJson(gameData);
  const AttrPtr<Attr> fixture = ParseJson(tables);
  if (!data || !data->IsDic() || !fixture || !fixture->IsDic()) return gameData;
  // A missing "config" or "events" is created, while one of another type gives an empty pointer
  // and leaves the data as it was.
  const AttrPtr<AttrDic> config = DicIn(*data->AsDic(), "config");
  const AttrPtr<AttrDic> events = config ? DicIn(*config, "events") : AttrPtr<AttrDic>();
  if (!events) return gameData;
  const AttrDic& from = *fixture->AsDic();
  const AttrPtr<AttrList> rows = ListIn(*events, kRows);
  const AttrPtr<AttrList> levelEvents = ListIn(*events, kLevelEvents);
  if (!rows || !levelEvents) return gameData;
  // Named handles: a loop over a temporary's child would outlive it.
  const AttrPtr<AttrList> fixtureRows = from.Get(kRows)->AsList();
  if (!fixtureRows) return gameData;
  for (const AttrPtr<Attr>& row : *fixtureRows) Put(*rows, row, "id");
  if (const AttrPtr<Attr> list = Member(from, kLevelEvents)) {
    const AttrPtr<AttrList> fixtureLevelEvents = list->AsList();
    for (const AttrPtr<Attr>& row : *fixtureLevelEvents) Put(*levelEvents, row, "config_name");
  }
  for (const char* key : {kLevels, kMaps}) {
    const AttrPtr<Attr> table = Member(from, key);
    if (!table) continue;
    const AttrPtr<AttrDic> into = DicIn(*config, key);
    // Events may already be merged by now, but only in the parsed copy, which is dropped here.
    if (!into) return gameData;
    const AttrPtr<AttrDic> entries = table->AsDic();
    // Set replaces an entry of the same name as a whole; its members are not merged.
    for (const auto& [name, node] : *entries) into->Set(name, node ? node->Clone() : node);
  }
  return Attributes::JsonAttrSerializer().SerializeString(data);
}

}  // namespace Lanternfold::Network::Testing
