#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Turns two plain word lists (one word a line) into the dictionary's input files: the words of the
// small list that the English load accepts (a-z, 3 to 8 letters) with frequency 5, and the other
// such words of the full list as bonus words. A word of the blocklist goes to neither.
class ContentImporter {
 public:
  static constexpr const char* kFrequency = "5";

  struct Counts {
    int32_t Words = 0;
    int32_t BonusWords = 0;
    int32_t Blocked = 0;
  };

  // The two files' texts, in the lists' order, duplicates dropped.
  static Counts Build(const std::vector<std::string>& smallList, const std::vector<std::string>& fullList,
                      const std::vector<std::string>& blocklist, std::string& wordFreqText,
                      std::string& bonusText);
  // Reads the lists and writes "<language>_wordFreq.txt" and "<language>_bonus_words.txt" into the
  // folder, each atomically.
  static Counts Import(const std::string& smallListPath, const std::string& fullListPath,
                       const std::string& blocklistPath, const std::string& dictionariesFolder,
                       const std::string& language = "en");
  static std::vector<std::string> ReadLines(const std::string& path);
  static bool IsAcceptedWord(const std::string& word);
};
