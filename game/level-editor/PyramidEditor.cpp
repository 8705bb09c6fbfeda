/*
 * Searches at random, with backtracking, for a chain of ever shorter words and turns it into
 * letter and board JSON. A drawn first word is extended recursively, and a dead end clears the
 * chain and leads to another draw. A full chain is stored, and its first word plus one extra
 * letter becomes the wheel. The dictionary must be set before generating or extending a chain.
 */
#include "game/level-editor/PyramidEditor.hpp"

#include "framework/utils/ListExtensionFastRemove.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"

using Lanternfold::Utils::ListExtensionFastRemove;

PyramidEditor::PyramidEditor() {
  for (char c = 'a'; c <= 'z'; ++c) _letters.emplace_back(1, c);
}

bool PyramidEditor::IsPickable(const WordFreq& word, float minFreq) {
  return minFreq <= word.Frequency;
}

std::string PyramidEditor::Generate(float minFreq) {
  if (!_wordFreqDictionary) throw Engyn::InvalidOperationError("The pyramid editor has no dictionary");
  // Cleared before the search, so a failed run does not leave the previous chain behind.
  _lastWords.clear();
  auto sevens = _wordFreqDictionary->ByLength().find(_kPyramidBaseSize);
  std::vector<std::shared_ptr<WordFreq>> chain;
  if (sevens != _wordFreqDictionary->ByLength().end() && !sevens->second.empty()) {
    const auto& pool = sevens->second;
    for (int32_t drawn = 0; drawn < kMaxFirstWords && chain.size() < size_t(_kPyramidHeight); ++drawn) {
      auto first = pool[size_t(Engyn::Random::Range(0, static_cast<int32_t>(pool.size())))];
      // A word below minFreq still uses up one of the draws, and the same word may be drawn again,
      // so the bound limits draws and not distinct words.
      if (first->Frequency < minFreq) continue;
      chain = {first};
      AddWord(chain, minFreq);
      if (chain.size() < size_t(_kPyramidHeight)) chain.clear();
    }
  }
  if (chain.size() < size_t(_kPyramidHeight)) {
    Engyn::Debug::LogWarning("No pyramid chain found");
    return kFailed;
  }
  const auto baseWord = CreateBaseWord(*chain.front());
  _lastWords = chain;
  return CreateExportString(chain, *baseWord);
}

void PyramidEditor::AddWord(std::vector<std::shared_ptr<WordFreq>>& generatedList, float minFreq) {
  if (generatedList.size() >= size_t(_kPyramidHeight)) return;
  // Refers to the word object, not to the list's slot, so it stays valid when push_back below
  // reallocates the list.
  const WordFreq& last = *generatedList.back();
  auto shorter = _wordFreqDictionary->ByLength().find(static_cast<int32_t>(last.Text.size()) - 1);
  if (shorter == _wordFreqDictionary->ByLength().end()) return;
  // Tried words are removed from this copy, so the loop ends once the candidates run out and the
  // dictionary stays whole.
  std::vector<std::shared_ptr<WordFreq>> candidates = shorter->second;
  while (!candidates.empty() && generatedList.size() < size_t(_kPyramidHeight)) {
    const int32_t index = Engyn::Random::Range(0, static_cast<int32_t>(candidates.size()));
    auto candidate = candidates[size_t(index)];
    ListExtensionFastRemove::FastRemove(candidates, index);
    if (!WordFreqExtensions::CanBeGeneratedBy(*candidate, last) || candidate->Frequency < minFreq) continue;
    generatedList.push_back(candidate);
    AddWord(generatedList, minFreq);
    // Still short after the recursion means a dead end below this candidate. The deeper calls have
    // removed their own words, so this pops exactly the one pushed here.
    if (generatedList.size() < size_t(_kPyramidHeight)) generatedList.pop_back();
  }
}

std::shared_ptr<WordFreq> PyramidEditor::CreateBaseWord(const WordFreq& word) const {
  std::vector<std::string> letters = _letters;
  // Each distinct letter is struck out once; a repeated one finds nothing to erase. "letters"
  // strikes l, e, t, r and s, leaving 21 to draw from. Seven letters can remove at most 7 of the
  // 26, so the draw below has a choice.
  for (char c : word.Text) {
    for (size_t i = 0; i < letters.size(); ++i)
      if (letters[i][0] == c) {
        letters.erase(letters.begin() + static_cast<ptrdiff_t>(i));
        break;
      }
  }
  const int32_t index = Engyn::Random::Range(0, static_cast<int32_t>(letters.size()));
  return std::make_shared<WordFreq>(word.Text + letters[size_t(index)], 0.f);
}

// Compares neighbours only, longer against shorter: "stones" followed by "stone" triggers it. The
// warning is put in front of the export text and does not stop the export.
std::string PyramidEditor::CheckPlurals(const std::vector<std::shared_ptr<WordFreq>>& generatedList) {
  for (size_t i = 0; i + 1 < generatedList.size(); ++i)
    if (generatedList[i]->Text == generatedList[i + 1]->Text + "s") return "PLURAL WARNING \n\n";
  return "";
}

std::string PyramidEditor::GenerateLetter(const std::string& baseWord, int32_t index) {
  // Past the word's end the letter is "", which pads short words: a count of 7 turns "cat" into
  // "C", "A", "T" and four empty strings.
  if (index < 0 || size_t(index) >= baseWord.size()) return "";
  const char c = baseWord[size_t(index)];
  return std::string(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

std::string PyramidEditor::GenerateLetterList(const std::string& baseWord, int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += '"' + GenerateLetter(baseWord, i) + '"';
  }
  return text;
}

std::string PyramidEditor::CreateExportString(const std::vector<std::shared_ptr<WordFreq>>& generatedList,
                                              const WordFreq& baseWord) {
  std::string text =
      CheckPlurals(generatedList) + "{\"letters\":[" + GenerateLetterList(baseWord.Text, 8) + "],\"board\":[";
  for (size_t row = 0; row < generatedList.size(); ++row) {
    if (row > 0) text += ',';
    // The chain is stored longest first and the board starts at the tip, so it is read backwards:
    // with five words, row 0 takes entry 4 and row 4 takes entry 0. Each row is padded to the same
    // width.
    text += '[' + GenerateLetterList(generatedList[generatedList.size() - 1 - row]->Text, _kPyramidBaseSize) +
            ']';
  }
  return text + "]}\t{\"mode\":\"pyramid\"}";
}
