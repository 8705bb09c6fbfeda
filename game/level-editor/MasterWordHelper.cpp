/*
 * Computes, for each letter, the highest count that a single word needs, and strings those letters
 * together. A board is first cut into its row and column runs, and the runs are then folded one by
 * one into a growing result through the letter-count difference of two words. The helpers are
 * static and keep nothing between calls, so the string under construction and the word list are
 * passed along by reference.
 */
#include "game/level-editor/MasterWordHelper.hpp"

#include <algorithm>

std::string MasterWordHelper::FindMasterWord(const std::vector<std::vector<std::string>>& board) {
  return FindMasterWord(GetAllWords(board));
}

std::vector<std::string> MasterWordHelper::GetAllWords(const std::vector<std::vector<std::string>>& board) {
  std::vector<std::string> allWords;
  std::string current;
  for (const auto& row : board) {
    for (const auto& cell : row) {
      if (cell.empty())
        SaveAndClearBuilder(current, allWords);
      else
        current += cell;
    }
    // A run ends at the edge too; without this flush the last letters of one row would join the
    // first of the next.
    SaveAndClearBuilder(current, allWords);
  }
  const size_t columns = board.empty() ? 0 : board.front().size();
  for (size_t c = 0; c < columns; ++c) {
    for (const auto& row : board) {
      // Rows may differ in length: a cell past a short row's end reads as empty and so breaks the
      // column's run.
      const std::string cell = c < row.size() ? row[c] : std::string();
      if (cell.empty())
        SaveAndClearBuilder(current, allWords);
      else
        current += cell;
    }
    SaveAndClearBuilder(current, allWords);
  }
  return allWords;
}

std::string MasterWordHelper::FindMasterWord(const std::vector<std::string>& allWords) {
  if (allWords.empty()) return {};
  std::string result = allWords.front();
  for (size_t i = 1; i < allWords.size(); ++i) {
    const std::string& w = allWords[i];
    const bool wordIsBase = w.size() >= result.size();
    const std::string base = wordIsBase ? w : result;
    const std::string other = wordIsBase ? result : w;
    // Either way the result now covers both words, letter by letter at the larger count. Folding
    // "cat", "tact", "sea" gives "cat", then "tact" (nothing missing), then "tactse", as the one
    // "a" is already there.
    result = base + GetMissingChars(base, other);
  }
  return result;
}

std::string MasterWordHelper::FindMasterWord(const std::vector<CrossWord>& validWords,
                                             const std::vector<CrossWord>& invalidWords) {
  std::vector<std::string> words;
  for (const auto& w : validWords) words.push_back(w.Word);
  for (const auto& w : invalidWords) words.push_back(w.Word);
  return FindMasterWord(words);
}

std::string MasterWordHelper::GetMissingChars(const std::string& masterWord,
                                              const std::string& secondaryWord) {
  const auto masterCount = GetCharCount(masterWord);
  const auto secondaryCount = GetCharCount(secondaryWord);
  std::string result;
  std::string seen;
  for (char c : secondaryWord) {
    // The difference covers all of a letter's occurrences at once, so a repeat must be skipped or
    // it would be added twice. For "tact" and "attas", "a" gives 2 - 1, "t" gives 2 - 2 and "s"
    // gives 1 - 0: "as".
    if (seen.find(c) != std::string::npos) continue;
    seen += c;
    auto it = masterCount.find(c);
    const int inMaster = it == masterCount.end() ? 0 : it->second;
    result += MultipleCharToStr(c, secondaryCount.at(c) - inMaster);
  }
  return result;
}

std::map<char, int> MasterWordHelper::GetCharCount(const std::string& word) {
  std::map<char, int> counts;
  for (char c : word) ++counts[c];
  return counts;
}

std::string MasterWordHelper::MultipleCharToStr(char character, int repetitions) {
  // The difference is negative when the master has letters to spare; cast to size_t it would
  // become a huge length.
  if (repetitions < 1) return {};
  return std::string(static_cast<size_t>(repetitions), character);
}

void MasterWordHelper::SaveAndClearBuilder(std::string& currentWord, std::vector<std::string>& allWords) {
  if (!currentWord.empty()) allWords.push_back(currentWord);
  currentWord.clear();
}

bool MasterWordHelper::AreEqual(const std::vector<std::string>& stringArray, const std::string& word) {
  std::vector<char> a;
  // An empty string still takes a place, as a NUL, so the number of strings has to match the
  // word's length.
  for (const auto& s : stringArray) a.push_back(s.empty() ? '\0' : s.front());
  std::vector<char> b(word.begin(), word.end());
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return ArraysEqual(&a, &b);
}

std::vector<std::string> MasterWordHelper::StringToArray(const std::string& word) {
  std::vector<std::string> result;
  for (char c : word) result.emplace_back(1, c);
  return result;
}
