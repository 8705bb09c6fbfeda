/*
 * Reads a word form from the editor grid, swaps unusable rows for dictionary words that the base
 * word can spell, and writes the outcome back to the grid and as tab-separated JSON. Two parallel
 * lists carry the data through the steps: entry i of the words and of the wanted sizes belongs to
 * grid row i + 1, and entry 0 is the base word. Generating therefore reads the base word before
 * the other rows, and only then completes, fills and exports. Importing rebuilds the same two
 * lists from the mode data and shares the filling step. A dictionary has to be set before
 * generating, while importing works without one.
 */
#include "game/level-editor/MoleEditor.hpp"

#include <charconv>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "game/level-editor/EditorJson.hpp"
#include "game/level-editor/EngineSeedScope.hpp"
#include "game/level-editor/IEditorGrid.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Accepts null, so a failed key lookup can be passed straight in and counts as not an integer.
bool IsInteger(const Attr* node) {
  if (!node || !node->IsValue()) return false;
  const auto type = node->AsValue()->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG;
}

}  // namespace

std::optional<int32_t> MoleEditor::GetMoleCount() const {
  const std::string text = _levelEditorController.GetCellText(0, 0);
  int32_t count = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole cell has to be consumed: "12" gives 12, while "12a", "+5" and a number too large for
  // int32_t give none. A minus sign is accepted.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

std::string MoleEditor::RowText(int32_t row, int32_t boardColumns) const {
  std::string text;
  const int32_t columns = std::min(boardColumns, _levelEditorController.Columns());
  for (int32_t c = 0; c < columns; ++c) {
    const std::string cell = _levelEditorController.GetCellText(row, c);
    // The word ends at the first gap, so letters further right in the row are ignored.
    if (cell.empty()) break;
    text += cell;
  }
  return text;
}

std::shared_ptr<WordFreq> MoleEditor::GenerateBaseWord(int32_t boardColumns,
                                                       std::vector<std::shared_ptr<WordFreq>>& words,
                                                       std::vector<int32_t>& wantedSize) const {
  // Has to run while both lists are empty, since the later steps take entry 0 for the base word.
  // The frequency of 0 is a placeholder; words read from the grid are not filtered by it.
  auto baseWord = std::make_shared<WordFreq>(RowText(_kBaseWordRow, boardColumns), 0.f);
  words.push_back(baseWord);
  wantedSize.push_back(static_cast<int32_t>(baseWord->Text.size()));
  return baseWord;
}

void MoleEditor::GenerateWantedSizesList(int32_t boardColumns, std::vector<int32_t>& wantedSize,
                                         std::vector<std::shared_ptr<WordFreq>>& words) const {
  for (int32_t row = _kBaseWordRow + 1; row < _levelEditorController.Rows(); ++row) {
    std::string text = RowText(row, boardColumns);
    // The first blank row ends the form; rows below it are not read. This keeps list index and
    // grid row in step without gaps.
    if (text.empty()) break;
    wantedSize.push_back(static_cast<int32_t>(text.size()));
    words.push_back(std::make_shared<WordFreq>(std::move(text), 0.f));
  }
}

bool MoleEditor::IsWordInList(const std::string& word, const std::vector<std::shared_ptr<WordFreq>>& words) {
  for (const auto& w : words)
    if (w && w->Text == word) return true;
  return false;
}

// Works in place and goes on after a row that found nothing, so one call fills as many rows as it
// can. Both lists must have the same length, as wantedSize is read at the list's index.
bool MoleEditor::GenerateWordsList(float minFreq, const std::vector<int32_t>& wantedSize,
                                   const WordFreq& baseWord,
                                   std::vector<std::shared_ptr<WordFreq>>& list) const {
  bool complete = true;
  EngineSeedScope seeds;
  for (size_t i = 1; i < list.size(); ++i) {
    // A typed word is kept whatever its frequency; minFreq applies only to replacements.
    if (_wordFreqDictionary->Contains(list[i]->Text) &&
        WordFreqExtensions::CanBeGeneratedBy(*list[i], baseWord))
      continue;
    std::vector<std::shared_ptr<WordFreq>> candidates;
    auto byLength = _wordFreqDictionary->ByLength().find(wantedSize[i]);
    if (byLength == _wordFreqDictionary->ByLength().end()) {
      Engyn::Debug::LogWarning(Lanternfold::Utils::Format("No word of {0} letters for the mole row {1}",
                                                          wantedSize[i], static_cast<int32_t>(i) + 1));
    } else {
      // A copy, so shuffling and popping leave the dictionary's own list as it was. Taking from
      // the back of the shuffled copy tries each candidate at most once, in random order.
      candidates = byLength->second;
      ListExtensions::Shuffle(candidates);
    }
    std::shared_ptr<WordFreq> found;
    while (!candidates.empty() && !found) {
      auto candidate = std::move(candidates.back());
      candidates.pop_back();
      // The frequency must lie strictly above minFreq. The duplicate check looks at the whole
      // list, so a word standing in a later row is refused here as well.
      if (WordFreqExtensions::CanBeGeneratedBy(*candidate, baseWord) && candidate->Frequency > minFreq &&
          !IsWordInList(candidate->Text, list))
        found = std::move(candidate);
    }
    if (found) {
      list[i] = std::move(found);
    } else {
      // A length absent from the dictionary was already reported above, so the row gets one
      // warning, not two.
      if (byLength != _wordFreqDictionary->ByLength().end())
        Engyn::Debug::LogWarning(
            Lanternfold::Utils::Format("No word found for the mole row {0}", static_cast<int32_t>(i) + 1));
      // The empty text marks the failure for the filling step, while wantedSize[i] still holds the
      // row's length.
      list[i] = std::make_shared<WordFreq>("", 0.f);
      complete = false;
    }
  }
  return complete;
}

void MoleEditor::FillBoardCells(const std::vector<std::shared_ptr<WordFreq>>& words,
                                const std::vector<int32_t>& wantedSize) {
  for (size_t i = 0; i < words.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i) + 1;
    const std::string& text = words[i]->Text;
    if (text.empty()) {
      // An unfilled row gets its length back as marks: a wanted size of 4 writes four "X" cells,
      // which ask for a four-letter word on the next run.
      for (int32_t c = 0; c < wantedSize[i]; ++c) _levelEditorController.SetCellText(row, c, "X");
    } else {
      for (size_t c = 0; c < text.size(); ++c)
        _levelEditorController.SetCellText(row, static_cast<int32_t>(c), std::string(1, text[c]));
    }
  }
}

// The count and the base word are checked before the grid is touched, so those two failures leave
// it unchanged.
std::string MoleEditor::Generate(float minFreq, int32_t boardColumns) {
  const std::optional<int32_t> moleCount = GetMoleCount();
  if (!moleCount) {
    Engyn::Debug::LogWarning("The mole count in the first cell is not a number");
    return kFailed;
  }
  std::vector<std::shared_ptr<WordFreq>> words;
  std::vector<int32_t> wantedSize;
  auto baseWord = GenerateBaseWord(boardColumns, words, wantedSize);
  if (baseWord->Text.empty()) {
    Engyn::Debug::LogWarning("The mole form has no base word in row 1");
    return kFailed;
  }
  if (!_wordFreqDictionary) throw Engyn::InvalidOperationError("The mole editor has no dictionary");
  GenerateWantedSizesList(boardColumns, wantedSize, words);
  const bool complete = GenerateWordsList(minFreq, wantedSize, *baseWord, words);
  FillBoardCells(words, wantedSize);
  _levelEditorController.SetWheelLetters(baseWord->Text);
  // Tested only after the grid and wheel are written: the words that were found stay visible
  // beside the "X" rows, although no export is returned.
  if (!complete) return kFailed;
  return GenerateExport(*moleCount, baseWord->Text, words);
}

std::string MoleEditor::GenerateExport(int32_t moleCount, const std::string& baseWord,
                                       const std::vector<std::shared_ptr<WordFreq>>& words) {
  return CreateMainData(baseWord) + "\t" + CreateModeData(moleCount, words);
}

std::string MoleEditor::CreateMainData(const std::string& baseWord) {
  std::string text = "{\"letters\":[";
  for (size_t i = 0; i < baseWord.size(); ++i) {
    if (i > 0) text += ',';
    AppendJsonString(text, std::string_view(&baseWord[i], 1));
  }
  return text + "]}";
}

// The base word goes out as the first of the words, which is where the import looks for it. With 3
// moles, "stone" and "note", the list is "stone", "note" and the moles value is 3.
std::string MoleEditor::CreateModeData(int32_t moleCount,
                                       const std::vector<std::shared_ptr<WordFreq>>& words) {
  std::string text = "{\"mode\":\"whack_a_mole\",\"moles\":" + std::to_string(moleCount) + ",\"words\":[";
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ',';
    AppendJsonString(text, words[i]->Text);
  }
  return text + "]}";
}

bool MoleEditor::Import(const std::string& text) {
  const size_t tab = text.find('\t');
  if (tab == std::string::npos) return false;
  std::string_view modeData(text);
  modeData = modeData.substr(tab + 1);
  // Takes the second tab-separated field; without another tab, find gives npos and the rest of the
  // text is kept.
  modeData = modeData.substr(0, modeData.find('\t'));
  // A cheap test before parsing: text for another mode is turned down without a warning.
  if (modeData.find("whack_a_mole") == std::string_view::npos) return false;
  AttrPtr<Attr> data;
  try {
    data = JsonAttrParser().ParseString(modeData);
  } catch (const Engyn::SerializationError&) {
    // A parse error becomes null and ends in the same warning as data of the wrong shape.
    data = nullptr;
  }
  AttrPtr<AttrDic> dic = data && data->IsDic() ? data->AsDic() : nullptr;
  AttrPtr<Attr> moles = dic ? dic->Get("moles") : nullptr;
  AttrPtr<Attr> wordsNode = dic ? dic->Get("words") : nullptr;
  std::vector<std::shared_ptr<WordFreq>> words;
  std::vector<int32_t> wantedSize;
  // The order matters, as each test guards the next one's dereference. Requiring at least one word
  // makes words.front() valid further down.
  bool valid = IsInteger(moles.get()) && wordsNode && wordsNode->IsList() && wordsNode->AsList()->Count() > 0;
  if (valid) {
    for (const auto& node : *wordsNode->AsList()) {
      if (!node || !node->IsValue() || node->AsValue()->AttrValueType() != AttrValueType::STRING) {
        valid = false;
        break;
      }
      words.push_back(std::make_shared<WordFreq>(node->AsValue()->ToString(), 0.f));
      wantedSize.push_back(static_cast<int32_t>(words.back()->Text.size()));
    }
  }
  // Everything has been checked and collected by now, and the grid is written only below, so a bad
  // entry late in the list cannot leave a half-imported form.
  if (!valid) {
    Engyn::Debug::LogWarning("The whack-a-mole data is not an object with \"moles\" and \"words\"");
    return false;
  }
  const int64_t count = moles->AsValue()->ToLong();
  _levelEditorController.SetCellText(0, 0, std::to_string(count));
  FillBoardCells(words, wantedSize);
  _levelEditorController.SetWheelLetters(words.front()->Text);
  return true;
}
