#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/level-editor/ContentImporter.hpp"

namespace {

std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

TEST(ContentImporter, RomanNumeralsReadStrictly) {
  struct Case {
    const char* Word;
    bool Numeral;
  };
  for (const Case& c : std::vector<Case>{{"xii", true},
                                         {"lvi", true},
                                         {"clxi", true},
                                         {"mix", true},
                                         {"mcmxcix", true},
                                         {"dix", true},
                                         {"civil", false},
                                         {"vivid", false},
                                         {"dim", false},
                                         {"lid", false},
                                         {"iiii", false},
                                         {"vx", false},
                                         {"mild", false},
                                         {"", false}})
    EXPECT_EQ(ContentImporter::IsRomanNumeral(c.Word), c.Numeral) << c.Word;
}

TEST(ContentImporter, FormsCoverInflectionsAndTheOlderSpellings) {
  const auto forms = [](const std::string& word) {
    const auto list = ContentImporter::FormsOf(word);
    return std::set<std::string>(list.begin(), list.end());
  };
  const auto wetback = forms("wetback");
  for (const char* form : {"wetbacks", "wetbacked", "wetbacking", "wetbacker", "wetbackers"})
    EXPECT_TRUE(wetback.count(form)) << form;
  EXPECT_TRUE(forms("rape").count("raping"));
  EXPECT_TRUE(forms("shag").count("shagged"));
  EXPECT_TRUE(forms("pussy").count("pussies"));
  EXPECT_TRUE(forms("faggot").count("fagot"));
  EXPECT_FALSE(forms("faggot").count("faggot")) << "the word itself is not a form";
}

// The rule of content-src/offensive-words.md on a small set of lists.
TEST(ContentImporter, TheBlocklistRuleFrequenciesAndWhatIsLeftOut) {
  ContentImporter::Sources sources;
  sources.WordsBySize = {{10, {"but", "mix", "spit"}},
                         {20, {"butter", "stupid", "goat"}},
                         {35, {"butt", "butts", "fagot", "faggot", "nook", "civil"}},
                         {50, {"wetback", "wetbacks", "gibe"}},
                         {70, {"adj"}}};
  sources.Abbreviations = {"adj", "mfg", "etc"};
  sources.Full = {"but",     "butter",   "butters", "butt", "butts",  "fagot", "faggot", "mix",
                  "xii",     "lvi",      "civil",   "spit", "stupid", "nook",  "goat",   "gibe",
                  "wetback", "wetbacks", "mfg",     "adj",  "goats",  "Goat",  "x-ray",  "mix"};
  sources.PublicBlocklist = {{"spit", 2}, {"stupid", 2}, {"nook", 1}, {"faggot", 2}, {"goat", 0}};
  sources.OwnBlocklist = {"wetback", "butt"};
  const auto output = ContentImporter::Build(sources);

  EXPECT_EQ(Lines(output.OffensiveText),
            (std::set<std::string>{"butt", "butts", "fagot", "faggot", "nook", "wetback", "wetbacks"}));
  const std::set<std::string> board = Lines(output.WordFreqText);
  for (const char* line :
       {"but 9", "butter 8", "mix 9", "spit 9", "stupid 8", "goat 8", "civil 6.5", "gibe 5"})
    EXPECT_TRUE(board.count(line)) << line;
  // Past the board sizes or in no graded list: bonus words only ("butters" stays with "butter", a
  // word of its own).
  EXPECT_EQ(Lines(output.BonusText), (std::set<std::string>{"adj", "butters", "goats"}));
  EXPECT_EQ(output.Totals.Words, 8);
  EXPECT_EQ(output.Totals.BonusWords, 3);
  EXPECT_EQ(output.Totals.Blocked, 7);
  EXPECT_EQ(output.Totals.Abbreviations, 1) << "mfg; adj is a listed word too";
  EXPECT_EQ(output.Totals.RomanNumerals, 2) << "xii and lvi; mix is common";
}

TEST(ContentImporter, FrequencyFollowsTheListSize) {
  EXPECT_FLOAT_EQ(ContentImporter::FrequencyOfSize(10), 9.0f);
  EXPECT_FLOAT_EQ(ContentImporter::FrequencyOfSize(20), 8.0f);
  EXPECT_FLOAT_EQ(ContentImporter::FrequencyOfSize(50), 5.0f);
  EXPECT_GE(ContentImporter::FrequencyOfSize(20), ContentImporter::MinFrequencyForSize(20));
  EXPECT_LT(ContentImporter::FrequencyOfSize(35), ContentImporter::MinFrequencyForSize(20));
}

}  // namespace
