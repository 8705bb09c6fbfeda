// One text through the level editor's readers of outside data: the difficulty patterns file, the
// whack-a-mole import and a level's collectibles (the panel's load and the check before saving).
// Data never throws; what they accept holds their bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/level-editor/CollectiblePositions.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/LevelValidation.hpp"
#include "game/level-editor/MoleEditor.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Gives the same text to three separate checks in turn, so a text one of them refuses still
// reaches the others. Boards, editors and panels are made anew for each input, while the word
// dictionary and the log sink are set up once and shared by all of them. QuietSink drops every log
// entry.
class QuietSink : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry&) override {}
};

void Difficulty(const std::string& text) {
  // The checks below apply to whatever patterns stand after the load, even if the text was
  // refused.
  DifficultyHelper::LoadText(text);
  for (const auto& pattern : DifficultyHelper::Patterns())
    FuzzCheck(!pattern.Values.empty(), "a pattern without values");
  // The levels run from negative through zero to a million; an infinite or NaN target fails at any
  // of them.
  for (int32_t level : {-5, 0, 1, 2, 3, 100, 101, 1000000})
    FuzzCheck(std::isfinite(DifficultyHelper::GetLevelDifficulty(level, 7.f)), "a target that is no number");
}

void Moles(const std::string& text) {
  static WordFreqDictionary dictionary;
  LevelEditorBoard board(dictionary, 8, 6);
  MoleEditor moles(board);
  moles.SetWordFreq(&dictionary);
  const bool imported = moles.Import(text);
  // The board is new and its first cell empty, so text there after a refusal means the import
  // wrote before it had accepted the input.
  FuzzCheck(imported || board.GetCellText(0, 0).empty(), "a refused import changed the grid");
}

void Collectibles(const std::string& text) {
  AttrPtr<Attr> data;
  try {
    data = JsonAttrParser().ParseString(text);
  } catch (const Engyn::SerializationError&) {
    return;
  }
  // On a grid 7 wide and 5 high, x runs from 0 to 6 and y from 0 to 4, so an item at x = 7 must
  // not be kept.
  LevelEditor::CollectiblePositions panel(7, 5);
  panel.LoadAllCollectibles(data);
  for (const auto& [pos, item] : panel.Collectibles())
    FuzzCheck(pos.x >= 0 && pos.x < 7 && pos.y >= 0 && pos.y < 5 && item, "an item outside the grid");
  // What it writes it reads back whole.
  LevelEditor::CollectiblePositions again(7, 5);
  again.LoadAllCollectibles(panel.GetData());
  FuzzCheck(again.Collectibles().size() == panel.Collectibles().size(), "a written item did not read back");

  LevelEditor::LevelData level;
  level.level_id = 1;
  // The grid has seven filled cells (C, A, T, X, D, O, G), which is where the limit of 7 below
  // comes from.
  level.layout =
      LevelLayoutData{{"C", "A", "T"}, {{"C", "A", "T"}, {"", "X", ""}, {"", "", ""}, {"D", "O", "G"}}};
  // The level gets the raw data, not the panel's items, so validation has to do its own filtering.
  // An input of 5 is valid JSON but no list, yet a list must come out.
  level.collectibles = data;
  LevelValidation::ValidateCollectibles(level);
  FuzzCheck(level.collectibles && level.collectibles->IsList() && level.collectibles->AsList()->Count() <= 7,
            "more collectibles than letters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  static const bool quiet = (Engyn::Debug::SetSink(std::make_shared<QuietSink>()), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Difficulty(text);
  Moles(text);
  Collectibles(text);
  return 0;
}
