/*
 * Turns the JSON text of a level table into editable records and back. ReadLevelTable parses the
 * text and hands each entry of "data" to ReadLevelRecord; WriteLevelTable goes the other way
 * through LevelRecordNode. Member nodes are cloned in both directions, so a record holds its own
 * copies. Members of unknown name are carried along, and an absent member is kept apart from a
 * null one where the writers need to tell them apart. A record that cannot be read keeps its
 * source node and is written from that.
 */
#include "game/level-editor/SectionData.hpp"

#include <array>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/level-editor/EditorAttrs.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace LevelEditor {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::AttrString;
using Lanternfold::Attributes::AttrValue;
using Lanternfold::Attributes::AttrValueType;
using Lanternfold::Attributes::MakeAttr;

namespace {

// Names that ReadLevelRecord and LevelRecordNode handle one by one; the rest travel through
// otherMembers. A name handled there but not listed here would land in otherMembers too, whose
// unedited copy is set last. A name listed here but not handled there would be lost on writing.
constexpr std::array<std::string_view, 9> kRecordMembers = {"level_id",
                                                            "collectibles",
                                                            "time",
                                                            "data",
                                                            "custom_data",
                                                            "keep_letters_order",
                                                            "return_map_on_finish_level",
                                                            "difficulty",
                                                            "reward"};
// The same split for the members around the records, used by ReadLevelTable and WriteLevelTable.
constexpr std::array<std::string_view, 6> kTableMembers = {"data",     "file",    "local",
                                                           "metadata", "project", "section"};

template <size_t N>
bool Known(const std::array<std::string_view, N>& names, std::string_view key) {
  for (auto name : names)
    if (name == key) return true;
  return false;
}

// Gives a null pointer for a node that counts as null or empty, so callers need no check before
// copying.
AttrPtr<Attr> Copy(const AttrPtr<Attr>& node) {
  return Attr::IsNullOrEmpty(node) ? nullptr : node->Clone();
}

// No value means the key is absent; a value holding a null pointer means the key is there with
// nothing in it. Put leaves out the first and writes the second.
JsonMember Member(const AttrDic& dic, std::string_view key) {
  if (!dic.ContainsKey(key)) return std::nullopt;
  return Copy(dic.Get(key));
}

// The members of no known name, in their order; none when there are none.
template <size_t N>
AttrPtr<AttrDic> OtherMembers(const AttrDic& dic, const std::array<std::string_view, N>& names) {
  AttrPtr<AttrDic> other;
  for (const auto& [key, node] : dic) {
    if (Known(names, key)) continue;
    // Created at the first unknown member, so a null pointer tells the writers there is nothing to
    // add.
    if (!other) other = MakeAttr<AttrDic>();
    other->Set(key, Copy(AttrPtr<Attr>(node)));
  }
  return other;
}

bool IsText(const AttrPtr<Attr>& node) {
  return node && node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::STRING;
}

// An array of strings; false when it is another kind or holds another kind.
bool ReadTexts(const AttrPtr<Attr>& node, std::vector<std::string>& out) {
  if (!node || !node->IsList()) return false;
  const AttrPtr<AttrList> list = node->AsList();
  for (const auto& item : *list) {
    const AttrPtr<Attr> held(item);
    // Texts read before the failing item stay in out; ReadLayout drops the whole layout in that
    // case.
    if (!IsText(held)) return false;
    out.push_back(held->ToString());
  }
  return true;
}

// The node must not be null, which ReadLevelRecord checks first. A missing "letters" or "board"
// leaves its list empty, while one of the wrong kind fails the whole layout.
std::optional<LevelLayoutData> ReadLayout(const AttrPtr<Attr>& node, std::string& why) {
  if (!node->IsDic()) {
    why = "\"data\" is not an object";
    return std::nullopt;
  }
  const AttrPtr<AttrDic> dic = node->AsDic();
  LevelLayoutData layout;
  if (dic->ContainsKey("letters") && !ReadTexts(dic->Get("letters"), layout.letters)) {
    why = "\"letters\" is not an array of texts";
    return std::nullopt;
  }
  if (dic->ContainsKey("board")) {
    const AttrPtr<Attr> board = dic->Get("board");
    if (!board || !board->IsList()) {
      why = "\"board\" is not an array of rows";
      return std::nullopt;
    }
    const AttrPtr<AttrList> rows = board->AsList();
    for (const auto& row : *rows) {
      // The row is added before it is read, so ReadTexts fills it in place and an empty array
      // stays as an empty row.
      layout.board.emplace_back();
      if (!ReadTexts(AttrPtr<Attr>(row), layout.board.back())) {
        why = "a row of \"board\" is not an array of texts";
        return std::nullopt;
      }
    }
  }
  return layout;
}

// Both members are set even when their lists are empty, so a layout read without "letters" comes
// out with an empty array.
AttrPtr<Attr> LayoutNode(const LevelLayoutData& layout) {
  auto data = MakeAttr<AttrDic>();
  auto letters = MakeAttr<AttrList>();
  for (const auto& letter : layout.letters) letters->AddValue(letter);
  auto board = MakeAttr<AttrList>();
  for (const auto& row : layout.board) {
    auto cells = MakeAttr<AttrList>();
    for (const auto& cell : row) cells->AddValue(cell);
    board->Add(cells);
  }
  data->Set("letters", letters);
  data->Set("board", board);
  return data;
}

void Put(AttrDic& dic, std::string_view key, const JsonMember& member) {
  if (member) dic.Set(key, Copy(*member));
}

// An absent member, or one that is not a text, reads as an empty string.
std::string TextMember(const AttrDic& dic, std::string_view key) {
  const AttrPtr<Attr> node = dic.Get(key);
  return IsText(node) ? node->ToString() : std::string();
}

}  // namespace

// Fails on a missing or non-object record, an unreadable "level_id" or a bad layout, and sets why
// in these cases alone. The other members are taken as they are, whatever their kind.
std::optional<LevelData> ReadLevelRecord(const AttrPtr<Attr>& node, std::string& why) {
  if (Attr::IsNullOrEmpty(node)) {
    why = "the record is missing";
    return std::nullopt;
  }
  if (!node->IsDic()) {
    why = "the record is not an object";
    return std::nullopt;
  }
  const AttrPtr<AttrDic> dic = node->AsDic();
  LevelData level;
  if (dic->ContainsKey("level_id")) {
    const auto id = ReadInt32(dic->Get("level_id"));
    if (!id) {
      why = "\"level_id\" is not a number";
      return std::nullopt;
    }
    level.level_id = *id;
  } else {
    // Remembered so that a record without an id is not given one when it is written.
    level.writeLevelId = false;
  }
  // Held as a plain node with no absent state: LevelRecordNode sets this member in every record it
  // builds, null when there is nothing to copy.
  level.collectibles = Copy(dic->Get("collectibles"));
  level.time = Member(*dic, "time");
  // A null "data" sets layoutNull and an absent one does not, so LevelRecordNode can write null
  // for the first and nothing for the second.
  if (dic->ContainsKey("data")) {
    const AttrPtr<Attr> data = dic->Get("data");
    if (Attr::IsNullOrEmpty(data)) {
      level.layoutNull = true;
    } else {
      level.layout = ReadLayout(data, why);
      if (!level.layout) return std::nullopt;
    }
  }
  level.custom_data = Member(*dic, "custom_data");
  // True only when the member is present, not null and not an empty text. The tests keep this
  // order because each dereference relies on the one before it.
  level.hasCustomData = level.custom_data && *level.custom_data &&
                        !(IsText(*level.custom_data) && (*level.custom_data)->ToString().empty());
  level.keep_letters_order = Member(*dic, "keep_letters_order");
  level.return_map_on_finish_level = Member(*dic, "return_map_on_finish_level");
  level.difficulty = Member(*dic, "difficulty");
  level.reward = Member(*dic, "reward");
  level.otherMembers = OtherMembers(*dic, kRecordMembers);
  return level;
}

LevelTableRead ReadLevelTable(std::string_view text) {
  LevelTableRead read;
  AttrPtr<Attr> root;
  // A parse error ends up as the message in read.error, with read.table left without a value.
  try {
    root = Lanternfold::Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception& e) {
    read.error = e.what();
    return read;
  }
  const AttrPtr<Attr> data = root && root->IsDic() ? root->AsDic()->Get("data") : nullptr;
  if (!data || !data->IsList()) {
    read.error = "The answer is not a level table: it has no \"data\" array";
    return read;
  }
  const AttrPtr<AttrDic> dic = root->AsDic();
  SectionData table;
  const AttrPtr<AttrList> records = data->AsList();
  for (const auto& item : *records) {
    const AttrPtr<Attr> node(item);
    std::string why;
    if (auto level = ReadLevelRecord(node, why)) {
      table.data.push_back(std::move(*level));
      continue;
    }
    // A bad record still takes its place, since a level's number is its position and dropping the
    // entry would renumber the levels after it.
    LevelData kept;
    kept.unreadable = true;
    kept.source = Copy(node);
    table.data.push_back(std::move(kept));
    // The size is taken after the push, which makes it the level number: a bad third entry sits at
    // index 2 and is reported as "Level 3 skipped".
    read.skipped.push_back("Level " + std::to_string(table.data.size()) + " skipped: " + why);
  }
  table.file = TextMember(*dic, "file");
  table.local = TextMember(*dic, "local");
  table.metadata = Member(*dic, "metadata");
  table.project = TextMember(*dic, "project");
  table.section = TextMember(*dic, "section");
  table.otherMembers = OtherMembers(*dic, kTableMembers);
  read.table = std::move(table);
  return read;
}

AttrPtr<Attr> LevelRecordNode(const LevelData& level) {
  // Nothing but the source was filled in for such a record, so the remaining fields must not be
  // written.
  if (level.unreadable) return Copy(level.source);
  auto dic = MakeAttr<AttrDic>();
  if (level.writeLevelId) dic->SetValue("level_id", level.level_id);
  dic->Set("collectibles", Copy(level.collectibles));
  Put(*dic, "time", level.time);
  // A layout takes precedence over layoutNull; with neither, "data" is left out.
  if (level.layout)
    dic->Set("data", LayoutNode(*level.layout));
  else if (level.layoutNull)
    dic->Set("data", nullptr);
  Put(*dic, "custom_data", level.custom_data);
  Put(*dic, "keep_letters_order", level.keep_letters_order);
  Put(*dic, "return_map_on_finish_level", level.return_map_on_finish_level);
  Put(*dic, "difficulty", level.difficulty);
  Put(*dic, "reward", level.reward);
  if (level.otherMembers)
    for (const auto& [key, node] : *level.otherMembers) dic->Set(key, Copy(AttrPtr<Attr>(node)));
  return dic;
}

std::string WriteLevelTable(const SectionData& table) {
  auto root = MakeAttr<AttrDic>();
  auto data = MakeAttr<AttrList>();
  // Unreadable records are added as well, so the level numbers stay the same after a round trip.
  for (const auto& level : table.data) data->Add(LevelRecordNode(level));
  root->Set("data", data);
  root->SetValue("file", table.file);
  root->SetValue("local", table.local);
  Put(*root, "metadata", table.metadata);
  root->SetValue("project", table.project);
  root->SetValue("section", table.section);
  if (table.otherMembers)
    for (const auto& [key, node] : *table.otherMembers) root->Set(key, Copy(AttrPtr<Attr>(node)));
  Lanternfold::Attributes::JsonAttrSerializer serializer;
  serializer.SetAsciiOnly(true);
  return serializer.SerializeString(root);
}

// Each text member gets a node of its own from the lambda, so they share none. As they hold a
// value, they count as present and Put sets them.
LevelData NewLevelRecord(int32_t levelId) {
  LevelData level;
  level.level_id = levelId;
  const auto emptyText = [] { return AttrPtr<Attr>(MakeAttr<AttrString>("")); };
  level.time = emptyText();
  level.reward = emptyText();
  level.difficulty = emptyText();
  level.custom_data = emptyText();
  level.keep_letters_order = AttrPtr<Attr>(MakeAttr<Lanternfold::Attributes::AttrBool>(false));
  return level;
}

}  // namespace LevelEditor
