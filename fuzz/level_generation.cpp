// A downloaded level table as the generator's reference and target: the first levels generated
// and redone never throw, the table grows by at most the level after its end, and every board
// the passes write is rectangular.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/LevelGenerationPasses.hpp"
#include "game/level-editor/SectionData.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

const std::string kWords = std::string(MG_SOURCE_DIR) + "/game/level-editor/tests/data/generation";

WordFreqDictionary& Dictionary() {
  static WordFreqDictionary dictionary = [] {
    WordFreqDictionary d;
    d.SetWorkingDirectory(kWords);
    d.OnLanguageChanged(0);
    DifficultyHelper::SetWorkingDirectory(kWords);
    return d;
  }();
  return dictionary;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  const LevelEditor::LevelTableRead read =
      LevelEditor::ReadLevelTable(std::string(reinterpret_cast<const char*>(data), size));
  if (!read.table) return 0;
  WordFreqDictionary& dictionary = Dictionary();
  LevelEditorBoard board(dictionary, 10, 11);
  ConfigManagerWriter writer({}, nullptr, [](std::function<void()> f) { f(); });
  writer.SectionData = read.table;
  LevelGenerationPasses passes(board, dictionary, writer, {});
  passes.Rules = LevelGenerationPasses::kUpdateLanguageFast;
  passes.ReferenceSectionData = read.table;
  Engyn::Random::InitState(3);
  const size_t before = read.table->data.size();
  const int32_t last = int32_t(std::min<size_t>(before + 1, 3));
  if (passes.BeginGeneration(1, last + 1))
    for (int32_t level = 1; level <= last; ++level) passes.GenerateLevel(level, nullptr);
  for (int32_t level = 1; level <= last; ++level) passes.RedoLevelKeepingLayout(level);
  passes.GenerateBoardKeepingRules(1);
  FuzzCheck(writer.SectionData->data.size() <= before + 1, "the table grew by more than one level");
  for (size_t i = 0; i < writer.SectionData->data.size(); ++i) {
    const auto& record = writer.SectionData->data[i];
    if (!record.HasBoard()) continue;
    // A record the passes skipped keeps its own shape; one they wrote is rectangular.
    if (i < before && read.table->data[i].layout && read.table->data[i].layout->board == record.layout->board)
      continue;
    for (const auto& row : record.layout->board)
      FuzzCheck(row.size() == record.layout->board.front().size(), "a written board is not rectangular");
  }
  return 0;
}
