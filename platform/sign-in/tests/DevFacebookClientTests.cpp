// The desktop Facebook client: its profile file, its pictures beside it, and what it refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/sign-in/DevFacebookClient.hpp"

namespace Engyn::SignIn {
namespace {

// Builds a small profile folder on disk and drives the desktop client through it, first logged out
// and then logged in, and feeds the parser broken profiles. The helpers write the files before the
// client is made from the profile's path. Answers collect in one vector in call order, so the
// checks by index depend on the order of the requests.
void Write(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // client reads it.
  std::ofstream(path, std::ios::binary) << text;
}

void WritePng(const std::filesystem::path& path, int w, int h) {
  const std::vector<uint8_t> png = Texture2D::Create(w, h)->EncodeToPNG();
  // Built from a range, the string keeps the zero bytes of the PNG.
  Write(path, std::string(png.begin(), png.end()));
}

TEST(DevFacebookClient, AProfileFileWithItsPicturesAnswersAsGraph) {
  Testing::TempFolder folder{"devfb"};
  WritePng(folder / "fern.png", 64, 64);
  WritePng(folder / "big.png", 513, 8);
  Write(folder / "profile.json", R"({"user":{"id":"1001","name":"Fern","installed":true,"picture":"fern.png"},
    "friends":[{"id":"1002","name":"Ash","picture":"big.png"},{"id":"1003","name":"Birch","picture":"../fern.png"},
               {"id":"1004","name":"Cedar","picture":"missing.png"}]})");
  std::string error;
  auto client = DevFacebookClient::FromFile((folder / "profile.json").string(), error);
  ASSERT_TRUE(client) << error;
  EXPECT_FALSE(client->CurrentAccessToken()) << "logged out at start";
  std::vector<std::string> answers;
  // An error wins over a picture, and a picture over raw text, so each answer becomes one
  // comparable string.
  auto keep = [&](const FacebookGraphAnswer& a) {
    answers.push_back(a.Error.empty() ? (a.Texture ? "picture" : a.RawText) : "error " + a.Error);
  };
  // Asked before the login, this fills answers[0]; the seven paths below fill 1 to 7.
  client->GraphApi("me?fields=id", FacebookHttpMethod::Get, {}, keep);
  bool loggedIn = false;
  client->LogInWithReadPermissions({"public_profile"},
                                   [&](const std::string& e, bool in) { loggedIn = e.empty() && in; });
  ASSERT_TRUE(loggedIn);
  ASSERT_TRUE(client->CurrentAccessToken());
  EXPECT_EQ(client->CurrentAccessToken()->Text, "dev-token-1001");
  EXPECT_EQ(client->CurrentAccessToken()->Permissions, std::vector<std::string>{"public_profile"});
  for (const char* path : {"me?fields=id", "/me/friends?fields=id", "1001/picture", "1002/picture",
                           "1003/picture", "1004/picture", "me/other"})
    client->GraphApi(path, FacebookHttpMethod::Get, {}, keep);
  // Checked right after the calls with no wait, so the callbacks must have run before GraphApi
  // returned.
  ASSERT_EQ(answers.size(), 8u);
  EXPECT_EQ(answers[0], "error Not logged in");
  EXPECT_EQ(answers[1], GraphJson::Person({"1001", "Fern", true, false, ""}));
  EXPECT_NE(answers[2].find(R"("id":"1003","name":"Birch")"), std::string::npos) << answers[2];
  EXPECT_EQ(answers[3], "picture");
  EXPECT_EQ(answers[4], "error No picture") << "too wide";
  EXPECT_EQ(answers[5], "error No picture") << "outside the profile's folder";
  EXPECT_EQ(answers[6], "error No picture");
  EXPECT_EQ(answers[7], "{}");
}

TEST(DevFacebookClient, ABadProfileIsRefusedWithAReason) {
  // In order: empty text, no JSON, an array at the top, a user without a name, and no user.
  const std::vector<std::string> bad = {"", "not json", "[1,2]", R"({"user":{"id":"1"}})",
                                        R"({"friends":[]})"};
  for (const auto& text : bad) {
    SCOPED_TRACE(text);
    // Fresh for each text, so a reason left by the previous one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(DevFacebookClient::ParseProfile(text, error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(DevFacebookClient::FromFile("/nonexistent/profile.json", error));
  EXPECT_EQ(error, "Could not read the profile file.");
  auto kept = DevFacebookClient::ParseProfile(R"({"user":{"id":"1","name":"A"},"token":"t"})", error);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->token, "t");
}

}  // namespace
}  // namespace Engyn::SignIn
