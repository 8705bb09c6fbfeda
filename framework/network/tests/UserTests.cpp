// The identity records shared by login, linking and the social features.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/network/User.hpp"
#include "framework/network/UserMapping.hpp"

namespace {

using Lanternfold::Login::User;
using Lanternfold::Login::UserMapping;

// A non-zero id in common, or one link in common, makes two users equal. An id of 0 counts as no
// id, so two users with id 0 and no links differ.
TEST(User, EqualityByIdOrASharedLinkAndCombine) {
  struct Case {
    const char* name;
    uint64_t leftId;
    std::vector<UserMapping> leftLinks;
    uint64_t rightId;
    std::vector<UserMapping> rightLinks;
    bool equal;
  };
  // A link is shared only when account id and provider both agree: "123" at fb does not match
  // "123" at gp.
  const std::vector<Case> cases = {
      {"same id", 7, {}, 7, {}, true},
      {"different ids, no link", 7, {}, 8, {}, false},
      {"ids 0 sharing a link", 0, {{"123", "fb"}}, 0, {{"9", "gp"}, {"123", "fb"}}, true},
      {"different ids sharing a link", 7, {{"123", "fb"}}, 8, {{"123", "fb"}}, true},
      {"same account id, other provider", 0, {{"123", "fb"}}, 0, {{"123", "gp"}}, false},
      {"ids 0 without links", 0, {}, 0, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    User left(c.leftId, c.leftLinks, nullptr), right(c.rightId, c.rightLinks, nullptr);
    EXPECT_EQ(left == right, c.equal);
    // Combine may replace TempId, so the old one is saved to prove that a refused call left it
    // alone.
    const std::string tempId = left.TempId;
    // Ids 7 and 8 sharing a link are equal, so Combine returns false and left keeps 7. Without the
    // link it returns true and left takes over 8.
    EXPECT_EQ(left.Combine(right), !c.equal) << "equal users are left as they are";
    if (c.equal) {
      EXPECT_EQ(left.Id, c.leftId);
      EXPECT_EQ(left.TempId, tempId);
    } else {
      EXPECT_EQ(left.Id, right.Id);
      EXPECT_EQ(left.TempId, right.TempId);
      EXPECT_EQ(left.Links, right.Links);
    }
  }
  EXPECT_TRUE(User::Equal(nullptr, nullptr));
  User someone;
  EXPECT_FALSE(User::Equal(&someone, nullptr));
}

TEST(User, CopiesShareTheNamesAndDeepCopyTheInfo) {
  User original(5, std::vector<UserMapping>{{"1", "fb"}}, nullptr);
  original.AddName("Ana", "fb");
  original.Info->SetValue("level", 3);
  User copy(original);
  EXPECT_EQ(copy.TempId, original.TempId);
  copy.AddName("Ana B", "fb");
  EXPECT_EQ(original.GetName("fb"), "Ana B") << "names are shared";
  copy.Info->SetValue("level", 4);
  EXPECT_EQ(original.Info->GetValue("level")->ToInt(), 3) << "info is a deep copy";
  // Fresh users get different TempIds, so the match above can only come from copying.
  EXPECT_NE(User().TempId, User().TempId);
}

// The steps build on one user, so their order matters.
TEST(User, NamesLinksAndTheAppRequestRecipient) {
  User user;
  EXPECT_EQ(user.Name(), std::nullopt);
  user.AddName("", "fb");
  user.AddName("Bo", "gp");
  EXPECT_EQ(user.Name(), "Bo") << "the first non-empty name";
  EXPECT_TRUE(user.AddLink("11", "fb"));
  EXPECT_FALSE(user.AddLink("11", "fb"));
  EXPECT_TRUE(user.AddLink("12", "fb"));
  EXPECT_EQ(user.GetExternalId("fb"), "11");
  EXPECT_EQ(user.GetExternalIds("fb"), (std::vector<std::string>{"11", "12"}));
  // Without an account id, HasLink asks for any link of that provider.
  EXPECT_TRUE(user.HasLink("fb", std::nullopt));
  EXPECT_FALSE(user.HasLink("as", std::nullopt));
  EXPECT_FALSE(user.AppInstalled());
  EXPECT_EQ(user.AppRequestRecipient(), UserMapping("11", "fb"));
  // Once Id is set, the recipient changes from the first link to the user's own id as text,
  // without a provider.
  user.Id = 42;
  EXPECT_EQ(user.AppRequestRecipient(), UserMapping("42", std::nullopt));
  EXPECT_EQ(User().AppRequestRecipient(), UserMapping());
  EXPECT_EQ(UserMapping("9", "gp").ToString(), "[UserMapping: Id=9, Provider=gp]");
}

}  // namespace
