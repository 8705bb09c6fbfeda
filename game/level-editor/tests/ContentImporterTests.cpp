/*
 * Checks how ContentImporter turns graded word lists, block lists and a full dictionary into three
 * texts: board words with a frequency, bonus words and blocked words. The first tests pin the
 * static helpers for Roman numerals and word forms, and the last one pins the mapping from list
 * size to frequency. The tests between them fill a Sources value, call Build once per input and
 * compare the resulting texts and totals. Each list is tiny, so an expected result can be traced
 * by hand from size, rating and membership.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "game/level-editor/ContentImporter.hpp"

namespace {

// Going through a set drops line order and repeats, so comparisons made with it say nothing about
// either. The newline that ends the last line adds no extra entry, and an empty text gives an
// empty set.
std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// A word passes when it is a numeral in standard subtractive form, not merely when it is made of
// numeral letters. "mix" reads as m + ix = 1009 and "dix" as d + ix = 509. "dim" fails because i
// may not stand before m, and "iiii" because four is written iv.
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
  // Four different spelling changes are pinned here: a dropped final e, a doubled final consonant,
  // y turned into ies, and a double letter inside the word reduced to one.
  EXPECT_TRUE(forms("rape").count("raping"));
  EXPECT_TRUE(forms("shag").count("shagged"));
  EXPECT_TRUE(forms("pussy").count("pussies"));
  EXPECT_TRUE(forms("faggot").count("fagot"));
  EXPECT_FALSE(forms("faggot").count("faggot")) << "the word itself is not a form";
}

// The rule of content-src/offensive-words.md on a small set of lists.
TEST(ContentImporter, TheBlocklistRuleFrequenciesAndWhatIsLeftOut) {
  // Size and rating decide together. A word rated 2 is blocked at size 35, but "spit" at size 10
  // and "stupid" at size 20 merely leave the board for the bonus list. "nook", rated 1 at size 35,
  // is blocked as well, while "goat", rated 0, stays on the board.
  ContentImporter::Sources sources;
  sources.WordsBySize = {{10, {"but", "mix", "spit"}},
                         {20, {"butter", "stupid", "goat"}},
                         {35, {"butt", "butts", "fagot", "faggot", "nook", "civil"}},
                         {50, {"wetback", "wetbacks", "gibe"}},
                         {70, {"adj"}}};
  sources.Abbreviations = {"adj", "mfg", "etc"};
  // "mix" is here twice yet counts once in the totals. "Goat" and "x-ray" reach none of the three
  // texts, so capitals and hyphens keep a word out.
  sources.Full = {"but",     "butter",   "butters", "butt", "butts",  "fagot", "faggot", "mix",
                  "xii",     "lvi",      "civil",   "spit", "stupid", "nook",  "goat",   "gibe",
                  "wetback", "wetbacks", "mfg",     "adj",  "goats",  "Goat",  "x-ray",  "mix"};
  sources.PublicBlocklist = {{"spit", 2}, {"stupid", 2}, {"nook", 1}, {"faggot", 2}, {"goat", 0}};
  sources.OwnBlocklist = {"wetback", "butt"};
  // "butt" is blocked and takes "butts" with it. Without this list "butter" and "butters" would be
  // at risk too, since an added -er is one of the forms FormsOf builds.
  sources.KeptForms = {"but", "butter", "butters"};
  const auto output = ContentImporter::Build(sources);

  EXPECT_EQ(Lines(output.OffensiveText),
            (std::set<std::string>{"butt", "butts", "fagot", "faggot", "nook", "wetback", "wetbacks"}));
  const std::set<std::string> board = Lines(output.WordFreqText);
  // The number is 10 minus a tenth of the list size, so size 35 gives "civil 6.5". "adj" at size
  // 70 gets no line here and goes to the bonus words instead.
  EXPECT_EQ(board, (std::set<std::string>{"but 9", "butter 8", "mix 9", "goat 8", "civil 6.5", "gibe 5"}));
  // Past the board sizes or in no graded list, or rated by the public list though common: bonus
  // words only ("butters" is named a word of its own).
  EXPECT_EQ(Lines(output.BonusText), (std::set<std::string>{"adj", "butters", "goats", "spit", "stupid"}));
  EXPECT_EQ(output.Totals.Words, 6);
  EXPECT_EQ(output.Totals.BonusWords, 5);
  EXPECT_EQ(output.Totals.OffBoard, 2) << "spit and stupid";
  EXPECT_EQ(output.Totals.Blocked, 7);
  EXPECT_EQ(output.Totals.Abbreviations, 1) << "mfg; adj is a listed word too";
  EXPECT_EQ(output.Totals.RomanNumerals, 2) << "xii and lvi; mix is common";
}

// No entry's forms unblock another entry, whatever the order of the lists; only the written list of
// words in their own right keeps a form.
TEST(ContentImporter, ListEntriesStayBlockedAndFormsNeedTheWrittenList) {
  // Blocked holds words that must appear in the offensive text. Stays holds words that must be
  // missing from it and must also have a line in the frequency text.
  struct Case {
    const char* Name;
    std::map<int32_t, std::vector<std::string>> Sizes;
    std::vector<std::string> Own;
    std::vector<std::pair<std::string, int32_t>> Public;
    std::vector<std::string> Kept;
    std::set<std::string> Blocked;
    std::set<std::string> Stays;
  };
  // The second and third cases mark a boundary. A spelling variant graded commoner than the
  // blocked word stays even with Kept empty, whereas a plural stays blocked however common it is.
  // The last case shows that Kept does not protect a word that has its own entry in a block list.
  const std::vector<Case> cases = {
      {"an own word whose variant sorts later in the public list",
       {{35, {"slut", "sluts"}}, {95, {"slutt"}}},
       {"slut", "sluts"},
       {{"slutt", 2}},
       {},
       {"slut", "sluts", "slutt"},
       {}},
      {"an own word whose variant is a commoner word",
       {{35, {"pis"}}, {50, {"piss"}}},
       {"piss"},
       {},
       {"pis"},
       {"piss"},
       {"pis"}},
      {"a plain plural commoner than its base",
       {{10, {"cums"}}, {50, {"cum"}}},
       {"cum"},
       {},
       {},
       {"cum", "cums"},
       {}},
      {"a true homograph that stays",
       {{20, {"butter", "butters"}}, {35, {"butt", "butts"}}},
       {"butt"},
       {},
       {"butter", "butters"},
       {"butt", "butts"},
       {"butter", "butters"}},
      {"a named form that an entry blocks itself",
       {{35, {"jig", "jigs"}}},
       {},
       {{"jig", 2}, {"jigs", 2}},
       {"jigs"},
       {"jig", "jigs"},
       {}},
  };
  for (const auto& c : cases)
    for (bool reversed : {false, true}) {
      ContentImporter::Sources sources;
      sources.WordsBySize = c.Sizes;
      // Full receives every graded word, so a case has to spell out just the sizes and the block
      // lists.
      for (const auto& [size, words] : c.Sizes)
        sources.Full.insert(sources.Full.end(), words.begin(), words.end());
      sources.OwnBlocklist = c.Own;
      sources.PublicBlocklist = c.Public;
      sources.KeptForms = c.Kept;
      if (reversed) {
        std::reverse(sources.OwnBlocklist.begin(), sources.OwnBlocklist.end());
        std::reverse(sources.PublicBlocklist.begin(), sources.PublicBlocklist.end());
      }
      const auto output = ContentImporter::Build(sources);
      const auto blocked = Lines(output.OffensiveText);
      for (const auto& word : c.Blocked) EXPECT_TRUE(blocked.count(word)) << c.Name << ": " << word;
      for (const auto& word : c.Stays) {
        EXPECT_FALSE(blocked.count(word)) << c.Name << ": " << word;
        // Lines have the form "word number", so the trailing space keeps a search for "butter"
        // from being satisfied by "butters 8".
        EXPECT_NE(output.WordFreqText.find(word + " "), std::string::npos) << c.Name << ": " << word;
      }
    }
}

// "nite" has no graded size and becomes a bonus word, while "tsar" is also a variant but keeps the
// 8 of its size 20. "hes" and "killing" would score 9 at size 10, yet being listed in OffBoard
// outweighs the size.
TEST(ContentImporter, VariantsAndOffBoardWordsAreBonusWordsOnly) {
  ContentImporter::Sources sources;
  sources.WordsBySize = {{10, {"night", "hes", "killing"}}, {20, {"tsar"}}};
  sources.VariantWords = {"nite", "tsar"};
  sources.Full = {"night", "nite", "hes", "killing", "tsar"};
  sources.OffBoard = {"hes", "killing"};
  const auto output = ContentImporter::Build(sources);
  EXPECT_EQ(Lines(output.WordFreqText), (std::set<std::string>{"night 9", "tsar 8"}))
      << "a variant a graded list holds keeps its size";
  EXPECT_EQ(Lines(output.BonusText), (std::set<std::string>{"nite", "hes", "killing"}));
  EXPECT_TRUE(output.OffensiveText.empty());
}

TEST(ContentImporter, FrequencyFollowsTheListSize) {
  EXPECT_FLOAT_EQ(ContentImporter::FrequencyOfSize(10), 9.0f);
  EXPECT_FLOAT_EQ(ContentImporter::FrequencyOfSize(20), 8.0f);
  EXPECT_FLOAT_EQ(ContentImporter::FrequencyOfSize(50), 5.0f);
  // The minimum for size 20 has to lie above 6.5 and at most at 8, so that words of size 20 pass
  // it and words of size 35 do not.
  EXPECT_GE(ContentImporter::FrequencyOfSize(20), ContentImporter::MinFrequencyForSize(20));
  EXPECT_LT(ContentImporter::FrequencyOfSize(35), ContentImporter::MinFrequencyForSize(20));
}

}  // namespace
