#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level-editor/BestGeneratedGrid.hpp"
#include "game/level-editor/LevelGeneratorHelper.hpp"
#include "game/level-editor/SectionData.hpp"

class ConfigManagerWriter;
class LevelEditorBoard;
class WordDescription;
class WordFreq;
class WordFreqDictionary;

// The level generator's steps over the editor's board model: new boards for a level table that
// follow a reference table's layouts, the redo of invalid boards keeping their words, the coin
// word, the collectibles and the report. One call makes one level; the editor's routines (and the
// batch tool) call them one level per frame. Every draw goes through the engine's generator.
class LevelGenerationPasses {
 public:
  using Board = std::vector<std::vector<std::string>>;
  using WordList = LevelGeneratorHelper::WordList;

  struct StopRules {
    int32_t maxTriesPerGrid = 2;
    int32_t minTriesPerGrid = 1;
    std::optional<float> targetGridDifference = 0.1f;
  };
  static constexpr StopRules kUpdateLanguage{250, 100, 0.1f};
  static constexpr StopRules kUpdateLanguageFast{8, 2, 5.0f};
  // One attempt's candidate loop ends after this long, whatever the number of tries.
  static constexpr double kStopSeconds = 120;
  // The pattern stages would otherwise go on until nothing is left of the descriptions.
  static constexpr int32_t kMaxPatternStages = 20;
  static constexpr const char* kReportFile = "generation_report.txt";
  static constexpr const char* kNoReference = "No reference table: run a language update first";

  // The fingerprint of one board's word set: the words' values, sorted, and their wrapping sum.
  class GeneratedLevelData {
   public:
    GeneratedLevelData(const std::vector<std::string>& words, const WordFreqDictionary& dictionary);
    bool operator==(const GeneratedLevelData& other) const {
      return _totalValue == other._totalValue && _values == other._values;
    }
    bool operator!=(const GeneratedLevelData& other) const { return !(*this == other); }

   private:
    int64_t _totalValue = 0;
    std::vector<int64_t> _values;
  };

  class GeneratedLevelDataCollection {
   public:
    bool Contains(const std::vector<std::string>& words, const WordFreqDictionary& dictionary) const;
    void AddIfNeeded(const std::vector<std::string>& words, const WordFreqDictionary& dictionary);
    size_t Count() const { return _levels.size(); }

   private:
    std::vector<GeneratedLevelData> _levels;
  };

  // What the screen does around the model: its log box, its pyramid generation, showing a level.
  struct Hooks {
    std::function<void(const std::string&)> log;
    // Builds a pyramid on the editor board; by default the model's own, over the whole dictionary.
    std::function<void()> generatePyramid;
    // The editor board now shows level L (the board id field, the cells, a repaint).
    std::function<void(int32_t)> showLevel;
  };

  LevelGenerationPasses(LevelEditorBoard& board, const WordFreqDictionary& dictionary,
                        ConfigManagerWriter& writer, Hooks hooks);

  StopRules Rules{};
  std::optional<LevelEditor::SectionData> ReferenceSectionData;
  std::optional<LevelEditor::LevelData> ReferenceLevelData;
  std::vector<int64_t> MasterWords;
  std::map<int32_t, GeneratedLevelDataCollection> GeneratedLevels;
  // Boards tried by the last attempt's candidate loop.
  int32_t BoardsTried = 0;

  // The master words of the loaded table, then the positions of [from, min(to, reference size))
  // cleared. False (one line) when the range is empty or there is no table or reference.
  bool BeginGeneration(int32_t from, int32_t to);
  // Makes level L; a level that cannot be made keeps the grid's starting values (logged).
  BestGeneratedGrid GenerateLevel(int32_t level, GeneratedLevelDataCollection* generatedLevelsData);
  // Level L of the reference table, or level L - 1000 past its end; false (none) when that is outside.
  bool SetReferenceLevelData(int32_t level);
  bool TryGenerateLevel(std::vector<WordDescription> wordsDescriptionList, float targetDifficulty,
                        int32_t level, BestGeneratedGrid& generatedGrid, std::optional<float> target,
                        const std::vector<int64_t>& masterWords,
                        GeneratedLevelDataCollection* generatedLevelsData, const WordList& forbiddenLetters,
                        bool recursive);
  void HandleSpecialMode(const LevelEditor::LevelData& boardData, int32_t index);
  // Position level - 1, the list grown with -1 entries up to it first.
  void SetMasterWord(int32_t level, int64_t value);
  static std::string BuildMasterWord(const std::vector<std::string>& letters);
  // Gives the new board of level L the reference level's separate coin word.
  void SeparateCoinWordIfNeeded(int32_t level, BestGeneratedGrid& generatedGrid);
  // The reference level's collectibles on level L, placed on its board.
  void RandomizeCollectibles(int32_t level);
  // The redo of level i: a new layout for an invalid board, keeping its words. True when the level
  // was written.
  bool RedoLevelKeepingLayout(int32_t index);
  // The single-level pass: level L again, avoiding word sets made for it before in this run.
  std::optional<BestGeneratedGrid> GenerateBoardKeepingRules(int32_t level);

  // "generation_report.txt" in the folder, one line per grid in level order; its path, or none when
  // it cannot be written (logged).
  std::optional<std::filesystem::path> WriteReport(const std::filesystem::path& folder,
                                                   std::vector<BestGeneratedGrid> grids);

  // The board rules a record must meet before it goes on the editor grid; the reason otherwise.
  std::optional<std::string> BoardProblem(const LevelEditor::LevelData& record) const;
  // Puts the board on the emptied editor board and checks every word.
  void PutBoard(const Board& board);
  // The editor's words found on the board, sorted, so that seeded runs repeat.
  std::vector<std::string> FoundWords() const;

 private:
  LevelEditor::SectionData* Target() const;
  std::shared_ptr<WordFreq> Frequency(const std::string& word) const;
  bool WriteLevel(int32_t level);
  void Log(const std::string& line) const;
  void DefaultPyramid();

  LevelEditorBoard& _board;
  const WordFreqDictionary& _dictionary;
  ConfigManagerWriter& _writer;
  Hooks _hooks;
};
