#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/LevelType.hpp"
#include "game/model/SpecificMode.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/core/Vector2Int.hpp"

// Checks that the builders of some content ask for (an event's levels, written by hand, ask both);
// a collection drops a variant that fails one.
struct LevelChecksToDo {
  // Every word can be spelt from the wheel's letters.
  bool LettersInWheel = false;
  // The board holds at least one word.
  bool Words = false;
  bool Any() const { return LettersInWheel || Words; }
};

// One variant of a level: wheel letters, the board (rows of letters, 0 for an empty cell), the
// words the board spells, its items, its mode data and the data shared by its level number.
// Letters are code points.
class LevelModel : public Engyn::Object {
 public:
  static constexpr int32_t kInvalidLevelNumber = -1;
  static constexpr int32_t kDailyPuzzleLevelNumber = -10;

  using ChecksToDo = LevelChecksToDo;

  // A variant from its level dictionary. Without shared data it makes its own; without a forced
  // type the type comes from the items and the mode.
  LevelModel(const Lanternfold::Attributes::AttrDic& data, int32_t levelModelIndex, int32_t level,
             std::shared_ptr<LevelModelShared> levelModelShared, std::optional<LevelType> forcedLevelType,
             const ChecksToDo& checks = {});
  // Variant 0 with new shared data of type DAILY_PUZZLE.
  LevelModel(const Lanternfold::Attributes::AttrDic& data, int32_t level);

  // The first check the variant fails, empty when it passes them all.
  std::string FailedCheck(const ChecksToDo& checks) const;

  int32_t Level() const { return _level; }
  int32_t LevelModelIndex() const { return _levelModelIndex; }
  int32_t LevelHash() const { return _levelHash; }
  const std::vector<char32_t>& Letters() const { return _letters; }
  const std::vector<std::vector<char32_t>>& Board() const { return _board; }
  int32_t Rows() const { return _rows; }
  int32_t Columns() const { return _columns; }
  // In the order of the word scan.
  const std::vector<WordData>& Words() const { return _words; }
  const WordData* GetWord(std::string_view word) const;
  const std::vector<std::shared_ptr<BaseCollectibleModel>>& Collectibles() const { return _collectibles; }
  const std::shared_ptr<SpecificMode>& GetSpecificMode() const { return _specificMode; }
  void SetSpecificMode(std::shared_ptr<SpecificMode> mode) { _specificMode = std::move(mode); }
  const std::shared_ptr<LevelModelShared>& SharedData() const { return _sharedData; }
  // The time limit of a timed level; levels of other kinds override it.
  virtual int64_t Time() const { return 0; }

  bool KeepLettersOrder() const { return _sharedData->KeepLettersOrder; }
  const std::shared_ptr<ResourcePool>& Reward() const { return _sharedData->Reward; }
  bool HasReward() const { return _sharedData->HasReward(); }

  // The first item at the position, else none.
  std::shared_ptr<BaseCollectibleModel> GetCollectibleAtPos(Engyn::Vector2Int pos) const;
  bool IsBoardTileEmpty(int32_t row, int32_t column) const;
  static bool IsEmpty(char32_t character) { return character == 0; }

  // FNV-1a of the dictionary's text form: stored with a saved level, so it must never change.
  static int32_t ComputeLevelHash(const Lanternfold::Attributes::AttrDic& data);

 private:
  void Build(const Lanternfold::Attributes::AttrDic& data, std::shared_ptr<LevelModelShared> levelModelShared,
             std::optional<LevelType> forcedLevelType);
  void ReadLetters(const Lanternfold::Attributes::AttrDic& data);
  void ReadBoard(const Lanternfold::Attributes::AttrDic& data);
  void ReadCollectibles(const Lanternfold::Attributes::AttrDic& data);
  void ScanWords();
  void AddWord(std::string word, int32_t row, int32_t column, WordData::WordDirection direction);
  char32_t Cell(int32_t row, int32_t column) const;

  int32_t _level = 0;
  int32_t _levelModelIndex = 0;
  int32_t _levelHash = 0;
  std::vector<char32_t> _letters;
  std::vector<std::vector<char32_t>> _board;
  int32_t _rows = 0;
  int32_t _columns = 0;
  std::vector<WordData> _words;
  std::unordered_map<std::string, size_t> _wordIndex;
  std::vector<std::shared_ptr<BaseCollectibleModel>> _collectibles;
  std::shared_ptr<SpecificMode> _specificMode;
  std::shared_ptr<LevelModelShared> _sharedData;
};
