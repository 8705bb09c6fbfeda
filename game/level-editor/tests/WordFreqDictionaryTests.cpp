/*
 * Checks WordFreqDictionary from loading to export, and the equality and order of WordFreq. A test
 * sets a folder, then changes the language, which reads the frequency, offensive and bonus words;
 * it then looks at the words, the warnings and the exported files. Fixture folders give small
 * known lists, and the last dictionary test loads the project's own English file. Export paths are
 * set separately, and exporting needs a loaded dictionary.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/io/FileUtils.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

using namespace LevelEditorTests;
using Lanternfold::IO::FileUtils;

namespace {

// Compares words by text and position, since the lists hold pointers.
std::vector<std::string> Texts(const std::vector<std::shared_ptr<WordFreq>>& words) {
  std::vector<std::string> texts;
  for (const auto& w : words) texts.push_back(w->Text);
  return texts;
}

// Uses the English alphabet, so it fits only expectations about an English load.
int64_t Value(const std::string& word) {
  return WordFreqExtensions::ComputeLongValue(word, AlphabetConstraints::Lang().at("en"));
}

}  // namespace

TEST(WordFreqDictionary, LoadsTheAcceptedWordsInFileOrderAndLogsTheRejected) {
  ScopedConsoleCapture capture;
  WordFreqDictionary dictionary;
  dictionary.SetWorkingDirectory(DataDir("tiny"));
  // An id of 7 loads English, whereas a negative id throws, as a later test shows.
  EXPECT_EQ(dictionary.OnLanguageChanged(7), "English word frequency file loaded with 14 words");
  EXPECT_EQ(dictionary.Language(), "English");
  EXPECT_EQ(Texts(dictionary.ByLength().at(3)), (std::vector<std::string>{"cat", "act"}));
  EXPECT_EQ(Texts(dictionary.ByLength().at(8)), (std::vector<std::string>{"catalogs", "absolute"}));
  EXPECT_FALSE(dictionary.ByLength().count(9));
  EXPECT_TRUE(dictionary.Contains("tact"));
  EXPECT_FALSE(dictionary.Contains("TACT"));
  EXPECT_FLOAT_EQ(dictionary.WordToFrequencies().at("heaven")->Frequency, 5.5f);
  EXPECT_EQ(dictionary.WordToFrequencies().at("cat")->Frequency, 5);  // the first line wins

  const auto& w = capture.log->Warnings;
  auto logged = [&](const std::string& line) { return std::find(w.begin(), w.end(), line) != w.end(); };
  // C3 A9 is the UTF-8 form of an accented e, which the English load refuses instead of replacing.
  EXPECT_TRUE(logged("Word '\xC3\xA9lan' not added. Wrong length or it has invalid char"));
  EXPECT_TRUE(logged("Word 'streaming' not added. Wrong length or it has invalid char"));
  EXPECT_TRUE(logged("Word 'sad' not added. It is an offensive word"));
  EXPECT_TRUE(logged("Word 'bonus' not added. It is a bonus word"));
  EXPECT_TRUE(logged("Word 'cat' not added. Already in the dictionary"));
  // A double space or a third field is skipped without a word.
  EXPECT_EQ(w.size(), 5u);
  EXPECT_FALSE(dictionary.Contains("bad"));
}

TEST(WordFreqDictionary, OffensiveLinesOutsideThreeToEightLettersAreIgnored) {
  WordFreqDictionary dictionary;
  LoadFixture(dictionary, "tiny");
  EXPECT_EQ(dictionary.OffensiveWords().Count(), 1u);
  EXPECT_TRUE(dictionary.OffensiveWords().Contains(Value("sad")));
  // BonusWords returns a pointer, so the test must stop here if it is null.
  ASSERT_NE(dictionary.BonusWords(), nullptr);
  EXPECT_EQ(dictionary.BonusWords()->Values(), (std::vector<int64_t>{Value("bonus"), Value("extra")}));
}

TEST(WordFreqDictionary, AccentsAreReplacedBeforeTheWordIsRead) {
  ScopedConsoleCapture capture;
  WordFreqDictionary dictionary;
  LoadFixture(dictionary, "tiny", 3);
  EXPECT_EQ(Texts(dictionary.WordsList()), (std::vector<std::string>{"elan", "cava"}));
  EXPECT_FLOAT_EQ(dictionary.WordsList().front()->Frequency, 12.5f);
  // The warning shows the word after its accents were replaced. Two spellings that become the same
  // word therefore clash, and the first keeps its place and its frequency of 12.5.
  EXPECT_EQ(capture.log->Warnings.front(), "Word 'elan' not added. Already in the dictionary");
}

TEST(WordFreqDictionary, TwoLoadsGiveTheSameContentAndANegativeIdThrows) {
  WordFreqDictionary dictionary;
  LoadFixture(dictionary, "tiny");
  const auto first = Texts(dictionary.WordsList());
  // A reload has to start from empty lists. Words left from the first load would show up as
  // duplicates or change the order.
  dictionary.LoadDictionary();
  EXPECT_EQ(Texts(dictionary.WordsList()), first);
  EXPECT_EQ(dictionary.ByLength().at(4).size(), 3u);
  EXPECT_THROW(dictionary.OnLanguageChanged(-1), Engyn::OutOfRangeError);
}

TEST(WordFreqDictionary, TheExportIsReadBackByTheGamesReaderWordsByLengthThenBonusValues) {
  Engyn::Testing::TempFolder out("dict");
  WordFreqDictionary dictionary;
  // The {0} is filled with the language code, which gives values_en.bytes below.
  dictionary.SetExportPaths((out / "values_{0}.bytes").string(), (out / "offensive_{0}.bytes").string());
  LoadFixture(dictionary, "tiny");
  dictionary.ExportDictionary();

  std::vector<int64_t> expected;
  // Rebuilds the expected file content: lengths 3 to 8 in turn, file order within a length, then
  // the bonus values. The at() call throws if a length has no entry, so the fixture needs a word
  // of each.
  for (int32_t length = 3; length <= 8; ++length)
    for (const auto& w : dictionary.ByLength().at(length)) expected.push_back(w->LongValue);
  expected.push_back(Value("bonus"));
  expected.push_back(Value("extra"));
  EXPECT_EQ(WordValuesAsset::Read(FileUtils::ReadAllBytes((out / "values_en.bytes").string())), expected);
  EXPECT_EQ(WordValuesAsset::Read(FileUtils::ReadAllBytes((out / "offensive_en.bytes").string())),
            std::vector<int64_t>{Value("sad")});
  // The bonus word is never a board word but is still a rewarded value.
  EXPECT_FALSE(dictionary.Contains("bonus"));
  // One word a line in file order; the eight bytes are two three-letter words with their line
  // ends.
  EXPECT_EQ(FileUtils::ReadAllText(dictionary.AllWordsPath()).substr(0, 8), "cat\nact\n");
}

TEST(WordFreqDictionary, TheExportFailsBeforeWritingWhenALengthHasNoWord) {
  Engyn::Testing::TempFolder out("dict");
  WordFreqDictionary dictionary;
  dictionary.SetExportPaths((out / "values_{0}.bytes").string(), (out / "offensive_{0}.bytes").string());
  // All three outputs point into the temporary folder, so a file written before the check for
  // empty lengths would be found there.
  dictionary.SetAllWordsPath((out / "all_{0}.txt").string());
  LoadFixture(dictionary, "short");
  EXPECT_THROW(dictionary.ExportDictionary(), Engyn::InvalidOperationError);
  EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

TEST(WordFreqDictionary, AMissingFileAbortsTheLoad) {
  WordFreqDictionary dictionary;
  // Setting the folder must not throw by itself; the error is expected only when the language is
  // loaded.
  dictionary.SetWorkingDirectory(DataDir("nowhere"));
  EXPECT_THROW(dictionary.OnLanguageChanged(0), Engyn::IOError);
}

TEST(WordFreqDictionary, TheCommittedEnglishFileLoadsWithNoWordRejected) {
  ScopedConsoleCapture capture;
  WordFreqDictionary dictionary;
  dictionary.SetWorkingDirectory(std::string(MG_SOURCE_DIR) + "/content-src");
  dictionary.OnLanguageChanged(0);
  const std::string text = FileUtils::ReadAllText(dictionary.FrequencyFilePath());
  const auto lines = std::count(text.begin(), text.end(), '\n');
  // Each line must give one word, and the last one must end with a newline too, or the count is
  // one short.
  EXPECT_EQ(static_cast<long>(dictionary.WordsList().size()), lines);
  // The message is evaluated only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(capture.log->Warnings.empty()) << capture.log->Warnings.front();
  for (int32_t length = 3; length <= 8; ++length) EXPECT_FALSE(dictionary.ByLength().at(length).empty());
}

TEST(WordFreqOrder, WordsAreEqualByTextAndSortByFrequencyHighestFirst) {
  // Frequency plays no part in equality or the hash, and text plays none in CompareTo. So b and c
  // compare as 0 without being equal, and a set ordered by CompareTo would keep just one of them.
  const WordFreq a("moss", 3), b("moss", 9), c("fern", 9);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(b == c);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(WordFreq("", 1).GetHashCode(), 0u);
  EXPECT_LT(b.CompareTo(a), 0);
  EXPECT_GT(a.CompareTo(b), 0);
  EXPECT_EQ(b.CompareTo(c), 0);
}
