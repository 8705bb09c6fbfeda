#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Turns the word lists into the dictionary's input files. The whole dictionary is the full list
// (one word a line); each word's frequency comes from the smallest size of the size-graded lists
// that holds it (the smaller the commoner). Words of the board sizes go to "<language>_wordFreq.txt"
// with that frequency, the rest to "<language>_bonus_words.txt", and so do spelling variants and the
// words kept off boards (valid bonus words that never stand on a board). Abbreviations, Roman
// numerals that are not common words and every blocked word (with its inflected forms and spelling
// variants) go to neither; the blocked words are written to "<language>_offensive.txt". The rules
// are content-src/offensive-words.md and content-src/board-words.md.
class ContentImporter {
 public:
  // The largest list size whose words may stand on a board; larger sizes are bonus words only.
  static constexpr int32_t kBoardMaxSize = 50;
  // The size of a word no graded list holds.
  static constexpr int32_t kRarestSize = 95;
  // Sizes up to this one are the commonest words: a word of the public list among them keeps its
  // everyday sense (spit, stupid, abuse) and stays unless the project's own list blocks it.
  static constexpr int32_t kCommonSize = 20;
  // Roman numerals that some list of up to this size holds are ordinary words (mix, dim).
  static constexpr int32_t kRomanWordSize = 35;

  struct Counts {
    int32_t Words = 0;
    int32_t BonusWords = 0;
    int32_t Blocked = 0;
    int32_t Abbreviations = 0;
    int32_t RomanNumerals = 0;
    // Words that would stand on boards by their size but are bonus words only (variants, the
    // off-board lists, the public list's common words).
    int32_t OffBoard = 0;
  };
  struct Sources {
    // Size-graded word lists: size -> words.
    std::map<int32_t, std::vector<std::string>> WordsBySize;
    // Words of the spelling-variant lists (any size): bonus words only, unless a graded list holds
    // them too.
    std::vector<std::string> VariantWords;
    // Abbreviation lists of any size.
    std::vector<std::string> Abbreviations;
    // The whole dictionary.
    std::vector<std::string> Full;
    // The public offensive-word list: word and rating (0 unlikely, 1 maybe, 2 likely profane).
    std::vector<std::pair<std::string, int32_t>> PublicBlocklist;
    // The project's own additions, always blocked.
    std::vector<std::string> OwnBlocklist;
    // Forms of blocked words that are words in their own right ("butter", "as"): kept unless they
    // are blocked themselves.
    std::vector<std::string> KeptForms;
    // Words that stay valid bonus words but never stand on a board.
    std::vector<std::string> OffBoard;
  };
  struct Output {
    std::string WordFreqText;
    std::string BonusText;
    std::string OffensiveText;
    Counts Totals;
  };

  // The frequency written for a list size: higher is commoner, 0-10 as the word-choice helpers
  // expect (size 10 gives 9, size 50 gives 5).
  static float FrequencyOfSize(int32_t size) { return static_cast<float>(100 - size) / 10.0f; }
  // The largest list size a frequency stands for (the inverse of FrequencyOfSize).
  static float MinFrequencyForSize(int32_t maxSize) { return FrequencyOfSize(maxSize) - 0.05f; }

  static Output Build(const Sources& sources);
  // The files of content-src/Dictionaries the import reads beside the word lists.
  struct ListPaths {
    std::string PublicBlocklist;
    std::string OwnBlocklist;
    std::string KeptForms;
    // Each file's words stay bonus words off boards.
    std::vector<std::string> OffBoard;
  };
  // Reads the lists and writes the three files into the folder, each atomically. `scowlFolder`
  // holds the size-graded lists ("english-words.10", "american-words.35", ...,
  // "english-abbreviations.50", ...).
  static Counts Import(const std::string& scowlFolder, const std::string& fullListPath,
                       const ListPaths& lists, const std::string& dictionariesFolder,
                       const std::string& language = "en");
  static std::vector<std::string> ReadLines(const std::string& path);
  // The words of a written list: one a line, "#" starts a comment.
  static std::vector<std::string> ReadWordList(const std::string& path);
  static bool IsAcceptedWord(std::string_view word);
  // A strict Roman numeral (i to mmmcmxcix), read in lower case.
  static bool IsRomanNumeral(std::string_view word);
  // The inflected forms (-s, -es, -ed, -ing, -er, -ers, with a doubled last consonant, a dropped
  // "e" or "y" as "i") and spelling variants (a doubled letter written once) of a
  // word; the word itself is not among them.
  static std::vector<std::string> FormsOf(const std::string& word);
};
