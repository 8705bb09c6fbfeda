#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/level-editor/CrossWord.hpp"

// The letters a wheel must hold so that every word of a board can be spelled from it.
class MasterWordHelper {
 public:
  static std::string FindMasterWord(const std::vector<std::vector<std::string>>& board);
  // Every run of letters: the rows left to right, then the columns (as many as the first row has
  // cells) top to bottom; single letters count.
  static std::vector<std::string> GetAllWords(const std::vector<std::vector<std::string>>& board);
  // The longest word's letters first, then what the others need beyond them; "" for no words.
  static std::string FindMasterWord(const std::vector<std::string>& allWords);
  static std::string FindMasterWord(const std::vector<CrossWord>& validWords,
                                    const std::vector<CrossWord>& invalidWords);
  // The secondary word's characters beyond the master's counts, in order of first occurrence.
  static std::string GetMissingChars(const std::string& masterWord, const std::string& secondaryWord);
  static std::map<char, int> GetCharCount(const std::string& word);
  static std::string MultipleCharToStr(char character, int repetitions);
  static void SaveAndClearBuilder(std::string& currentWord, std::vector<std::string>& allWords);
  // The first characters of the strings, sorted, equal the word's characters, sorted (case counts).
  static bool AreEqual(const std::vector<std::string>& stringArray, const std::string& word);
  template <class T>
  static bool ArraysEqual(const std::vector<T>* a1, const std::vector<T>* a2) {
    if (a1 == a2) return true;
    if (!a1 || !a2 || a1->size() != a2->size()) return false;
    for (size_t i = 0; i < a1->size(); ++i)
      if (!((*a1)[i] == (*a2)[i])) return false;
    return true;
  }
  static std::vector<std::string> StringToArray(const std::string& word);
};
