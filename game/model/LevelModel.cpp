/*
 * Turns one level dictionary into a variant that can be played and queried. Build runs the steps
 * in a fixed order: the wheel letters, the board and the items are read first, the words are then
 * derived from the board, and the parser adds the mode data. The level type comes last because it
 * depends on both the items and the mode, and it goes into the shared data when none was passed
 * in. After that, lookups read the word index, the item list and the board, where 0 marks an empty
 * cell.
 */
#include "game/model/LevelModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/model/BagCollectibleModel.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/LevelModelParser.hpp"
#include "game/model/PowerUpCollectibleModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "game/model/SquirrelCollectibleModel.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using CollectibleType = BaseCollectibleModel::CollectibleType;

namespace {

// The first code point of a cell's or letter's text; 0 for an empty text.
char32_t FirstCharacter(const AttrPtr<Attr>& node) {
  if (!node) return 0;
  AttrPtr<AttrValue> value = node->AsValue();
  const auto* text =
      value->AttrValueType() == AttrValueType::STRING ? static_cast<const AttrString*>(value.get()) : nullptr;
  // A string attribute is viewed in place. Any other value is turned into text first, and `copy`
  // has to stay alive because `view` points into it.
  const std::string copy = text ? std::string() : value->ToString();
  const std::string_view view = text ? text->Value() : std::string_view(copy);
  size_t pos = 0;
  char32_t ch = 0;
  return Engyn::Utf8::Next(view, pos, ch) ? ch : 0;
}

// A missing node becomes an empty list, so the readers loop zero times and need no null branch of
// their own.
AttrPtr<AttrList> ListOf(const AttrPtr<Attr>& node) {
  return node ? node->AsList() : MakeAttr<AttrList>();
}

}  // namespace

LevelModel::LevelModel(const AttrDic& data, int32_t levelModelIndex, int32_t level,
                       std::shared_ptr<LevelModelShared> levelModelShared,
                       std::optional<LevelType> forcedLevelType, const ChecksToDo&)
    : _level(level), _levelModelIndex(levelModelIndex) {
  Build(data, std::move(levelModelShared), forcedLevelType);
}

LevelModel::LevelModel(const AttrDic& data, int32_t level) : _level(level), _levelModelIndex(0) {
  Build(data, nullptr, LevelType::DAILY_PUZZLE);
}

std::string LevelModel::FailedCheck(const ChecksToDo& checks) const {
  if (checks.Words && _words.empty()) return "words";
  if (checks.LettersInWheel) {
    // Letters are counted, not just looked up, and `needed` starts afresh for each word because
    // words do not compete for letters. With a wheel of A, B the word ABA fails at its second A,
    // since 2 > 1. A letter absent from the wheel counts as 0 and fails at once.
    std::unordered_map<char32_t, int32_t> wheel;
    for (char32_t letter : _letters) ++wheel[letter];
    for (const WordData& word : _words) {
      std::unordered_map<char32_t, int32_t> needed;
      for (char32_t letter : Engyn::Utf8::ToCodePoints(word.Word))
        if (++needed[letter] > wheel[letter]) return "letters in wheel";
    }
  }
  return {};
}

int32_t LevelModel::ComputeLevelHash(const AttrDic& data) {
  // The hash covers the exact text ToString gives, so a change in that format changes the hash
  // too. The cast keeps the 32 bits, so large hashes come out negative: 0xFFFFFFFF becomes -1.
  return static_cast<int32_t>(Lanternfold::Utils::CryptographyUtils::Fnv1a32(data.ToString()));
}

void LevelModel::Build(const AttrDic& data, std::shared_ptr<LevelModelShared> levelModelShared,
                       std::optional<LevelType> forcedLevelType) {
  _levelHash = ComputeLevelHash(data);
  ReadLetters(data);
  ReadBoard(data);
  ReadCollectibles(data);
  ScanWords();
  // The parser receives a half-built model: letters, board, words and items are ready, but
  // `_sharedData` is still null. A parser step must therefore not call Reward, HasReward or
  // KeepLettersOrder, which dereference it.
  LevelModelParser::Default().Parse(*this, data);

  LevelType type = LevelType::NORMAL;
  if (forcedLevelType) {
    type = *forcedLevelType;
  } else {
    bool found = false;
    // The first bomb or squirrel in list order decides, so BAG, SQUIRREL, BOMB gives SQUIRREL.
    // Either one outranks the giant mode.
    for (const auto& c : _collectibles) {
      if (c->Type == CollectibleType::BOMB || c->Type == CollectibleType::SQUIRREL) {
        type = c->Type == CollectibleType::BOMB ? LevelType::BOMB : LevelType::SQUIRREL;
        found = true;
        break;
      }
    }
    // Without a mode the cast gets a null pointer and yields null, which leaves the type NORMAL.
    if (!found && dynamic_cast<const GiantMode*>(_specificMode.get())) type = LevelType::GIANT;
  }
  // Shared data that was passed in is taken as it is, and the type worked out above is then not
  // used. That type only reaches shared data made here.
  _sharedData =
      levelModelShared ? std::move(levelModelShared) : std::make_shared<LevelModelShared>(data, _level, type);
}

void LevelModel::ReadLetters(const AttrDic& data) {
  AttrPtr<AttrList> letters = ListOf(data.Get("data") ? data.Get("data")->AsDic()->Get("letters") : nullptr);
  // The size is fixed before reading, so an unreadable letter leaves a 0 in its slot and the
  // letters after it keep their index.
  _letters.assign(static_cast<size_t>(letters->Count()), 0);
  // Read in a loop, which reuses one view for every item, not one Get (and view) each.
  size_t i = 0;
  for (const AttrPtr<Attr>& item : *letters) {
    char32_t letter = FirstCharacter(item);
    if (letter == 0)
      Lanternfold::Base::Log::e("ERROR: Level " + std::to_string(_level) + " contains null or empty letters");
    else
      _letters[i] = letter;
    ++i;
  }
}

void LevelModel::ReadBoard(const AttrDic& data) {
  AttrPtr<AttrList> rows = ListOf(data.Get("data") ? data.Get("data")->AsDic()->Get("board") : nullptr);
  _rows = rows->Count();
  // The first row sets the width of the whole board. With a first row of 3 cells, a row of 2 gets
  // a trailing 0 and a row of 5 loses its last two, so Cell can index any row up to `_columns`.
  _columns = _rows > 0 ? ListOf(rows->Get(0))->Count() : 0;
  _board.assign(static_cast<size_t>(_rows), std::vector<char32_t>(static_cast<size_t>(_columns), 0));
  size_t r = 0;
  for (const AttrPtr<Attr>& rowItem : *rows) {
    AttrPtr<AttrList> row = ListOf(rowItem);
    std::vector<char32_t>& cells = _board[r++];
    size_t c = 0;
    for (const AttrPtr<Attr>& cell : *row) {
      if (c == cells.size()) break;
      cells[c++] = FirstCharacter(cell);
    }
  }
}

// Accepts either a single object or a list of them. A null list entry becomes an empty object, so
// it still takes a place in `_collectibles`.
void LevelModel::ReadCollectibles(const AttrDic& data) {
  std::vector<AttrPtr<AttrDic>> objects;
  AttrPtr<Attr> node = data.Get("collectibles");
  if (node && node->IsDic()) {
    objects.push_back(node->AsDic());
  } else if (node && node->IsList()) {
    AttrPtr<AttrList> list = node->AsList();
    for (const auto& item : *list) objects.push_back(item ? item->AsDic() : MakeAttr<AttrDic>());
  }
  _collectibles.reserve(objects.size());
  for (const auto& object : objects) {
    // An object that names no kind stays in its place as an inert item.
    std::shared_ptr<BaseCollectibleModel> model =
        std::make_shared<BaseCollectibleModel>(CollectibleType::NONE, -1, Engyn::Vector2Int(0, 0));
    for (const auto& [key, value] : *object) {
      CollectibleType type;
      // Keys that name no kind are skipped. If an object has several keys that do, each replaces
      // the model before it and the last one stays.
      if (!Lanternfold::Utils::TryParseEnum(type, Lanternfold::Utils::TextCase::ToUpper(key))) continue;
      AttrPtr<AttrDic> itemData = value ? value->AsDic() : MakeAttr<AttrDic>();
      switch (type) {
        case CollectibleType::BAG:
          model = std::make_shared<BagCollectibleModel>(*itemData, _level);
          break;
        case CollectibleType::POWER_UP:
          model = std::make_shared<PowerUpCollectibleModel>(*itemData);
          break;
        case CollectibleType::RESOURCE:
          model = std::make_shared<ResourceCollectibleModel>(*itemData);
          break;
        case CollectibleType::SQUIRREL:
          model = std::make_shared<SquirrelCollectibleModel>(*itemData);
          break;
        // Kinds without a class of their own here, BOMB among them, keep their type in the base
        // model.
        default:
          model = std::make_shared<BaseCollectibleModel>(*itemData, type);
          break;
      }
    }
    _collectibles.push_back(std::move(model));
  }
}

char32_t LevelModel::Cell(int32_t row, int32_t column) const {
  // Positions off the board read as empty, which lets ScanWords look at row or column -1 without a
  // check of its own.
  if (row < 0 || column < 0 || row >= _rows || column >= _columns) return 0;
  return _board[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void LevelModel::ScanWords() {
  for (int32_t r = 0; r < _rows; ++r) {
    for (int32_t c = 0; c < _columns; ++c) {
      if (IsEmpty(Cell(r, c))) continue;
      // A word starts where the cell before is empty and the next one is filled, so a lone letter
      // makes no word in that direction. The row C A T 0 D gives CAT at column 0 and nothing for
      // D. One cell can start both a horizontal and a vertical word, and the horizontal one is
      // added first.
      if (IsEmpty(Cell(r, c - 1)) && c < _columns - 1 && !IsEmpty(Cell(r, c + 1))) {
        std::string word;
        for (int32_t k = c; k < _columns && !IsEmpty(Cell(r, k)); ++k) Engyn::Utf8::Append(word, Cell(r, k));
        AddWord(std::move(word), r, c, WordData::WordDirection::HORIZONTAL);
      }
      if (IsEmpty(Cell(r - 1, c)) && r < _rows - 1 && !IsEmpty(Cell(r + 1, c))) {
        std::string word;
        for (int32_t k = r; k < _rows && !IsEmpty(Cell(k, c)); ++k) Engyn::Utf8::Append(word, Cell(k, c));
        AddWord(std::move(word), r, c, WordData::WordDirection::VERTICAL);
      }
    }
  }
}

void LevelModel::AddWord(std::string word, int32_t row, int32_t column, WordData::WordDirection direction) {
  // A word spelt twice on the board is kept once, with the position and direction found first.
  if (_wordIndex.count(word)) return;
  // The index is taken before the word is appended, so it equals the slot the word is about to
  // fill. The map copies the text here, as the next statement moves it away.
  _wordIndex.emplace(word, _words.size());
  _words.emplace_back(std::move(word), row, column, direction);
}

const WordData* LevelModel::GetWord(std::string_view word) const {
  auto it = _wordIndex.find(std::string(word));
  // The pointer leads into `_words`, so it must not outlive this model.
  return it == _wordIndex.end() ? nullptr : &_words[it->second];
}

std::shared_ptr<BaseCollectibleModel> LevelModel::GetCollectibleAtPos(Engyn::Vector2Int pos) const {
  for (const auto& c : _collectibles) {
    if (c->Position == pos) return c;
  }
  return nullptr;
}

bool LevelModel::IsBoardTileEmpty(int32_t row, int32_t column) const {
  return IsEmpty(Cell(row, column));
}
