/*
 * Loads the shipped English localization file and checks it against the social framework's keys
 * from two sides. First each key is looked up and formatted with sample arguments, and the whole
 * sentence is compared, so swapped or dropped placeholders show up. Then the marked key fields are
 * walked, and the default text in each mark must equal the text in the file. Changing an English
 * sentence therefore means changing the JSON, the mark and the expected row together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/base/Format.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "framework/social-framework/SocialFrameworkStrings.hpp"

using namespace Lanternfold::Social;

TEST(SocialFrameworkStringsTest, EnglishTextsTakeTheirArgumentsInOrder) {
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/content/StreamingAssets/localization/en.json");
  ASSERT_TRUE(file.good());
  std::stringstream json;
  json << file.rdbuf();
  Lanternfold::Locale::Localization english;
  Lanternfold::Locale::LocalizationFileReader::ReadText(json.str(), english);
  auto text = [&](const char* key, const std::vector<std::string>& args) {
    return Lanternfold::Utils::Format(english.Get(key), args);
  };
  using S = SocialFrameworkStrings;
  struct Case {
    const char* key;
    std::vector<std::string> args;
    const char* expected;
  };
  // The argument order differs between similar messages: the kicked text takes the removed player
  // first ("Bo", then "Ada" who removed him), while the accepted text takes the acting player
  // first ("Ada" accepted "Bo").
  const std::vector<Case> cases = {
      {S::AllianceLeadNameKey, {}, "Leader"},
      {S::AllianceColeadNameKey, {}, "Co-leader"},
      {S::AllianceMemberNameKey, {}, "Member"},
      {S::AllianceMemberAutoPromotionKey,
       {"Ada", "Co-leader"},
       "Ada was promoted to Co-leader automatically."},
      {S::AllianceMemberAutoDemotionKey, {"Ada", "Member"}, "Ada was demoted to Member automatically."},
      {S::ChatPlayerPromotedKey,
       {"Ada", "Member", "Co-leader"},
       "Ada was promoted from Member to Co-leader."},
      {S::ChatPlayerDemotedKey, {"Ada", "Leader", "Co-leader"}, "Ada was demoted from Leader to Co-leader."},
      {S::ChatWarningKey, {}, "Be kind in the chat, and never share your password or personal details."},
      {S::ChatPlayerJoinedKey, {"Bo"}, "Bo joined the alliance."},
      {S::ChatPlayerLeftKey, {"Bo"}, "Bo left the alliance."},
      {S::ChatPlayerKickedKey, {"Bo", "Ada"}, "Bo was removed from the alliance by Ada."},
      {S::ChatJoinRequestKey, {}, "A player asked to join the alliance."},
      {S::ChatPlayerAcceptedKey, {"Ada", "Bo"}, "Ada accepted Bo into the alliance."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(text(c.key, c.args), c.expected);
  }
  // Every marked key is one of the table's, in the group, with its English text as default.
  const auto fields = SocialFrameworkStrings::LocalizationKeyFields();
  // Equal sizes tie the two lists together: a newly marked key without a row above fails here,
  // before the loop runs.
  ASSERT_EQ(fields.size(), cases.size());
  for (const auto& field : fields) {
    SCOPED_TRACE(field.Name);
    EXPECT_EQ(field.Mark.Group, "social framework");
    EXPECT_EQ(english.Get(field.Value), field.Mark.DefaultValue);
    EXPECT_EQ(field.Value.rfind("socialFramework.", 0), 0u);
  }
}
