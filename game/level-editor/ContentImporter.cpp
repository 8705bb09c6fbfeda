/*
 * Sorts word lists into three texts for a language: board words with a frequency, bonus words and
 * blocked words. Import reads the lists from disk into a Sources value, passes it to Build and
 * writes the resulting texts out. Build touches no files: it settles each word's size, filters the
 * full list into a dictionary, works out the blocked and off-board sets, and only then splits the
 * dictionary. That order matters, because blocked forms are looked up in the filtered dictionary
 * and blocking takes precedence over both other outcomes.
 */
#include "game/level-editor/ContentImporter.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <unordered_set>

#include "framework/io/FileUtils.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"

using Lanternfold::IO::FileUtils;

namespace {

bool IsVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, with a
// '.' whatever the locale; 0.5 becomes "0.5". It adds no terminating null, so the string is built
// from the end pointer.
std::string FrequencyText(float frequency) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), frequency).ptr;
  return std::string(buffer, end);
}

// Lines of a text that are a single token of a-z (other entries of the lists are names, phrases or
// possessives).
bool IsPlainToken(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (c < 'a' || c > 'z') return false;
  return true;
}

}  // namespace

// Size in bytes equals the letter count here because only a-z passes. Build applies this to the
// full list and to the blocklist entries alike.
bool ContentImporter::IsAcceptedWord(std::string_view word) {
  return word.size() >= size_t(LevelEditorBoard::KMinWordSize) &&
         word.size() <= size_t(LevelEditorBoard::KMaxWordSize) && IsPlainToken(word);
}

// Accepts lowercase numerals in standard form up to 3999 by consuming thousands, hundreds, tens
// and ones in turn; the word qualifies if nothing is left over. "mix" passes as m + ix (1009),
// while "iiii" fails because at most three ones are taken.
bool ContentImporter::IsRomanNumeral(std::string_view word) {
  if (word.empty()) return false;
  size_t at = 0;
  auto take = [&](std::string_view token) {
    if (word.substr(at, token.size()) != token) return false;
    at += token.size();
    return true;
  };
  // One decimal digit: ones, fives and tens of its place.
  auto digit = [&](char one, char five, char ten) {
    // The two-letter forms must be tried first: for "ix", taking the single i would leave the x
    // unread and the word would be rejected.
    const std::string nine{one, ten}, four{one, five};
    if (take(nine) || take(four)) return;
    take(std::string_view(&five, 1));
    for (int i = 0; i < 3 && take(std::string_view(&one, 1)); ++i) {
    }
  };
  for (int i = 0; i < 3 && take("m"); ++i) {
  }
  digit('c', 'd', 'm');
  digit('x', 'l', 'c');
  digit('i', 'v', 'x');
  return at == word.size();
}

// Guesses inflected and respelled forms by rule, without checking that they exist, so "help" also
// yields "helpped". Build keeps only the forms found in its dictionary, which makes the excess
// harmless. The set removes duplicates, and the word itself is not among the results.
std::vector<std::string> ContentImporter::FormsOf(const std::string& word) {
  std::set<std::string> forms;
  if (word.empty()) return {};
  const char last = word.back();
  for (const char* suffix : {"s", "es", "ed", "ing", "er", "ers"}) forms.insert(word + suffix);
  if (last == 'e') {
    const std::string stem = word.substr(0, word.size() - 1);
    for (const char* suffix : {"ing", "ed", "er", "ers"}) forms.insert(stem + suffix);
  }
  // A consonant before the y turns it into i: "try" gives "tries" and "tried". After a vowel, as
  // in "play", the plain suffixes above are enough.
  if (last == 'y' && word.size() > 1 && !IsVowel(word[word.size() - 2])) {
    const std::string stem = word.substr(0, word.size() - 1) + "i";
    for (const char* suffix : {"es", "ed", "er", "ers"}) forms.insert(stem + suffix);
  }
  // The final consonant is doubled whatever precedes it: "hop" gives "hopped" and "hopping".
  if (!IsVowel(last) && last != 'y' && last != 'w' && last != 'x') {
    const std::string doubled = word + last;
    for (const char* suffix : {"ed", "ing", "er", "ers", "y", "ies"}) forms.insert(doubled + suffix);
  }
  // Spelling variants: a doubled letter written once (the older spellings of slurs).
  for (size_t i = 0; i + 1 < word.size(); ++i)
    if (word[i] == word[i + 1]) forms.insert(word.substr(0, i) + word.substr(i + 1));
  // The -ie and -y endings are treated as interchangeable in both directions, "birdie" to "birdy"
  // and back. The length check keeps a bare "ie" from becoming a single letter.
  if (word.size() > 2 && word.ends_with("ie")) forms.insert(word.substr(0, word.size() - 2) + "y");
  if (last == 'y') forms.insert(word.substr(0, word.size() - 1) + "ie");
  forms.erase(word);
  return {forms.begin(), forms.end()};
}

ContentImporter::Output ContentImporter::Build(const Sources& sources) {
  Output output;
  std::unordered_map<std::string, int32_t> sizeOf;
  std::unordered_set<std::string> listedWords;
  for (const auto& word : sources.VariantWords) listedWords.insert(word);
  for (const auto& [size, words] : sources.WordsBySize)
    for (const auto& word : words) {
      listedWords.insert(word);
      auto [it, added] = sizeOf.emplace(word, size);
      // A word in several lists takes its smallest, commonest size: one found in lists 10 and 50
      // counts as 10, whatever order the lists come in.
      if (!added) it->second = std::min(it->second, size);
    }
  auto size = [&](const std::string& word) {
    auto it = sizeOf.find(word);
    return it == sizeOf.end() ? kRarestSize : it->second;
  };
  // An abbreviation that the lists also hold as a word stays (a word in its own right).
  std::unordered_set<std::string> abbreviations;
  for (const auto& entry : sources.Abbreviations)
    if (IsPlainToken(entry) && !listedWords.count(entry)) abbreviations.insert(entry);

  // The whole dictionary, in the list's order, less abbreviations and rare Roman numerals.
  std::vector<std::string> dictionary;
  std::unordered_set<std::string> inDictionary;
  for (const auto& word : sources.Full) {
    if (!IsAcceptedWord(word) || inDictionary.count(word)) continue;
    if (abbreviations.count(word)) {
      ++output.Totals.Abbreviations;
      continue;
    }
    // A numeral that is also a common enough word stays, so "mix" survives if its size is at most
    // kRomanWordSize.
    if (IsRomanNumeral(word) && size(word) > kRomanWordSize) {
      ++output.Totals.RomanNumerals;
      continue;
    }
    inDictionary.insert(word);
    dictionary.push_back(word);
  }

  // The blocked words: the project's own and the public list's rated words that are not among the
  // commonest, and each one's forms that the dictionary holds, unless the written list of words in
  // their own right names the form. The list entries themselves are applied last, so no entry's forms
  // unblock another entry.
  std::vector<std::string> bases;
  // Entries need only be plain tokens here, not of accepted length, since a base too short for the
  // dictionary can still have forms that are in it.
  for (const auto& word : sources.OwnBlocklist)
    if (IsPlainToken(word)) bases.push_back(word);
  for (const auto& [word, rating] : sources.PublicBlocklist)
    if (IsPlainToken(word) && rating > 0 && size(word) > kCommonSize) bases.push_back(word);
  const std::unordered_set<std::string> keptForms(sources.KeptForms.begin(), sources.KeptForms.end());
  std::set<std::string> blocked;
  for (const auto& base : bases)
    for (const auto& form : FormsOf(base))
      if (inDictionary.count(form) && !keptForms.count(form)) blocked.insert(form);
  // Entries are blocked even when the dictionary lacks them or KeptForms names them; KeptForms
  // spares derived forms only. The blocked text can therefore hold more words than Totals.Blocked
  // counts.
  for (const auto& base : bases)
    if (IsAcceptedWord(base)) blocked.insert(base);

  // Off boards: the written lists, and the public list's rated words that its commonness keeps.
  std::unordered_set<std::string> offBoard(sources.OffBoard.begin(), sources.OffBoard.end());
  // No size test here, unlike for the bases: a rated word common enough to escape blocking still
  // stays off the boards and ends up a bonus word.
  for (const auto& [word, rating] : sources.PublicBlocklist)
    if (rating > 0) offBoard.insert(word);
  for (const auto& word : sources.VariantWords)
    if (!sizeOf.count(word)) offBoard.insert(word);

  // Each dictionary word lands in exactly one of Blocked, Words and BonusWords, so these three
  // totals add up to the dictionary's size. OffBoard is a subset of BonusWords and must not be
  // added to them.
  for (const auto& word : dictionary) {
    if (blocked.count(word)) {
      ++output.Totals.Blocked;
      continue;
    }
    const int32_t wordSize = size(word);
    if (wordSize <= kBoardMaxSize && !offBoard.count(word)) {
      output.WordFreqText += word + " " + FrequencyText(FrequencyOfSize(wordSize)) + "\n";
      ++output.Totals.Words;
    } else {
      output.BonusText += word + "\n";
      ++output.Totals.BonusWords;
      if (wordSize <= kBoardMaxSize || offBoard.count(word)) ++output.Totals.OffBoard;
    }
  }
  for (const auto& word : blocked)
    if (IsAcceptedWord(word)) output.OffensiveText += word + "\n";
  return output;
}

// Trims spaces, tabs and carriage returns but keeps blank lines as empty strings, so "a\r\n\nb\n"
// gives "a", "" and "b". Callers have to tolerate empty entries; Build's token checks drop them.
std::vector<std::string> ContentImporter::ReadLines(const std::string& path) {
  const std::string text = FileUtils::ReadAllText(path);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    lines.push_back(line.substr(b));
    start = end + 1;
  }
  return lines;
}

// Unlike ReadLines, drops blank lines and everything from a '#': "cat # note" gives "cat". The
// second trim removes the space left before the '#'.
std::vector<std::string> ContentImporter::ReadWordList(const std::string& path) {
  std::vector<std::string> words;
  for (auto& line : ReadLines(path)) {
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty()) words.push_back(std::move(line));
  }
  return words;
}

ContentImporter::Counts ContentImporter::Import(const std::string& scowlFolder,
                                                const std::string& fullListPath, const ListPaths& lists,
                                                const std::string& dictionariesFolder,
                                                const std::string& language) {
  Sources sources;
  // The spellings of the American dictionary: the common lists and the American ones give a word's
  // size; the variants it accepts are bonus words.
  for (const auto& entry : std::filesystem::directory_iterator(scowlFolder)) {
    const std::string name = entry.path().filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) continue;
    // The name splits at its last dot into kind and size: "english-words.35" gives "english-words"
    // and 35. The whole suffix must be a number, so a file such as "english-words.35~" is skipped.
    const std::string kind = name.substr(0, dot);
    int32_t listSize = 0;
    const auto parsed = std::from_chars(name.data() + dot + 1, name.data() + name.size(), listSize);
    if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) continue;
    if (kind == "english-words" || kind == "american-words") {
      auto& words = sources.WordsBySize[listSize];
      for (auto& line : ReadLines(entry.path().string())) words.push_back(std::move(line));
    } else if (kind == "variant_1-words" || kind == "variant_2-words") {
      for (auto& line : ReadLines(entry.path().string())) sources.VariantWords.push_back(std::move(line));
    } else if (kind == "english-abbreviations" || kind == "american-abbreviations" ||
               kind == "variant_1-abbreviations" || kind == "variant_2-abbreviations") {
      for (auto& line : ReadLines(entry.path().string())) sources.Abbreviations.push_back(std::move(line));
    }
  }
  // The directory's order is the file system's: sort so every run reads the same.
  std::sort(sources.VariantWords.begin(), sources.VariantWords.end());
  sources.Full = ReadLines(fullListPath);
  for (const auto& line : ReadLines(lists.PublicBlocklist)) {
    // The rating follows the last space, so a phrase keeps its inner spaces: "two words 3" gives
    // "two words" rated 3. Such phrases match no dictionary word later, as those are single
    // tokens.
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    int32_t rating = 0;
    const auto parsed = std::from_chars(line.data() + space + 1, line.data() + line.size(), rating);
    if (parsed.ec != std::errc()) continue;
    sources.PublicBlocklist.emplace_back(line.substr(0, space), rating);
  }
  sources.OwnBlocklist = ReadLines(lists.OwnBlocklist);
  sources.KeptForms = ReadWordList(lists.KeptForms);
  for (const auto& path : lists.OffBoard)
    for (auto& word : ReadWordList(path)) sources.OffBoard.push_back(std::move(word));
  // The three texts come from a single Build and belong together, since a change to one list can
  // move a word from one text to another.
  const Output output = Build(sources);
  FileUtils::CreateDirectory(dictionariesFolder);
  FileUtils::WriteAllText(dictionariesFolder + "/" + language + "_wordFreq.txt", output.WordFreqText);
  FileUtils::WriteAllText(dictionariesFolder + "/" + language + "_bonus_words.txt", output.BonusText);
  FileUtils::WriteAllText(dictionariesFolder + "/" + language + "_offensive.txt", output.OffensiveText);
  return output.Totals;
}
