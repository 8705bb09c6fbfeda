// The login answer's "generic_data" read from a stream and from a tree, and the answer's error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/login/GenericData.hpp"
#include "framework/login/LoginResponse.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;

// Holds what the two loaders made of one JSON text, so that a test can compare them field by
// field.
struct Readings {
  GenericData stream;
  GenericData tree;
};

// Read() is called before Load, so the stream loader starts on a reader that has already taken its
// first step. Both results start as default GenericData, so a field the text does not mention
// shows its default value.
Readings ReadBoth(const std::string& json) {
  Readings r;
  Attributes::JsonStreamReader reader(json);
  reader.Read();
  r.stream.Load(reader);
  r.tree.Load(Attributes::JsonAttrParser().ParseString(json));
  return r;
}

// The tests compute a time and expect an exact difference from it, which needs the same "now" in
// the test and in Load. The clock is declared first because members are initialised in declaration
// order and scopedClock takes it.
struct GenericDataTest : testing::Test {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
};

TEST_F(GenericDataTest, BothReadersFillTheSameFields) {
  const int64_t now = Utils::TimeUtils::GetTimestamp(Utils::DateTime::UtcNow());
  // The server time lies 3600 seconds ahead of the clock, so DeltaTime must come out as one hour.
  // The unknown "extra" object stands before "title": a loader that skipped too little or too much
  // of it would lose the title.
  const std::string json = R"({"ts": )" + std::to_string(now + 3600) + R"(, "store": "https://store.test/app",
      "user_importance": "vip", "cheat": true, "assets_url": "https://cdn.test/",
      "maintenance_data": {"extra": {"deep": [1, {"x": 2}]}, "title": "T", "message": "M", "button": "B"},
      "social": {"websocket_endpoints": ["wss://a.test", "wss://b.test"]}, "xpromo": {"k": 1}})";
  const Readings r = ReadBoth(json);
  for (const GenericData* data : {&r.stream, &r.tree}) {
    EXPECT_EQ(data->DeltaTime, Utils::TimeSpan::FromHours(1));
    EXPECT_EQ(data->StoreUrl, "https://store.test/app");
    EXPECT_EQ(data->UserImportance, "vip");
    EXPECT_TRUE(data->Cheat);
    EXPECT_EQ(data->AssetsURL, "https://cdn.test/");
    ASSERT_TRUE(data->Maintenance);
    EXPECT_EQ(data->Maintenance->Title, "T") << "after an unknown nested key";
    EXPECT_EQ(data->Maintenance->Message, "M");
    EXPECT_EQ(data->Maintenance->Button, "B");
    ASSERT_TRUE(data->Social && data->Social->WebSocketUrls);
    EXPECT_EQ(*data->Social->WebSocketUrls, (std::vector<std::string>{"wss://a.test", "wss://b.test"}));
    // The text has no upgrade key, yet both loaders leave an Upgrade object of type None behind.
    ASSERT_TRUE(data->Upgrade);
    EXPECT_EQ(data->Upgrade->Type, UpgradeType::None);
  }
  // The whole text is compared, so spacing and punctuation count. It shows no social data, which
  // is why that part is checked on its own below.
  EXPECT_EQ(r.stream.ToString(),
            "[GenericData: DeltaTime=01:00:00, StoreUrl=https://store.test/app, UserImportance=vip "
            "Upgrade=[UpgradeData: Type=None, Message=, Version=], Maintenance=[MaintentanceData: Title=T, "
            "Message=M Button=B], Cheat=True]");
  EXPECT_EQ(r.stream.Social->ToString(), "[SocialFrameworkData: Urls=2]");
}

TEST_F(GenericDataTest, WhereTheReadersDiffer) {
  struct Case {
    const char* name;
    std::string json;
    // nullopt means that no Upgrade object exists, which is a different result from an object of
    // type None.
    std::optional<UpgradeType> stream;
    std::optional<UpgradeType> tree;
    bool matchInTree;
  };
  // With both upgrade keys present, the stream keeps the one that comes last in the text, while
  // the tree gives Forced in either order. For a top-level array the stream creates no Upgrade and
  // the tree still creates one of type None.
  const std::vector<Case> cases = {
      {"suggested after forced",
       R"({"forced_upgrade": {"version": "2"}, "suggested_upgrade": {"version": "3"}})",
       UpgradeType::Suggested, UpgradeType::Forced, false},
      {"forced after suggested", R"({"suggested_upgrade": {}, "forced_upgrade": {}})", UpgradeType::Forced,
       UpgradeType::Forced, false},
      {"active match", R"({"active_match": {"id": 5}})", UpgradeType::None, UpgradeType::None, true},
      {"not an object", R"([{"forced_upgrade": {}}])", std::nullopt, UpgradeType::None, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Readings r = ReadBoth(c.json);
    EXPECT_EQ(r.stream.Upgrade ? std::optional(r.stream.Upgrade->Type) : std::nullopt, c.stream);
    EXPECT_EQ(r.tree.Upgrade ? std::optional(r.tree.Upgrade->Type) : std::nullopt, c.tree);
    EXPECT_EQ(r.stream.MatchData, nullptr) << "the stream skips it";
    EXPECT_EQ(r.tree.MatchData != nullptr, c.matchInTree);
  }
  EXPECT_EQ(ReadBoth(R"({"forced_upgrade": {"message": "m", "version": "2"}})").tree.Upgrade->ToString(),
            "[UpgradeData: Type=Forced, Message=m, Version=2]");
}

TEST_F(GenericDataTest, WithoutTsTheDeltaStaysZeroAndAbsentKeysKeepTheirFields) {
  Readings r = ReadBoth(R"({"store": "s"})");
  EXPECT_EQ(r.stream.DeltaTime, Utils::TimeSpan());
  EXPECT_EQ(r.tree.DeltaTime, Utils::TimeSpan());
  // The second Load runs on the same object and its text has no "store", so the "s" from the first
  // one must survive.
  r.tree.Load(Attributes::JsonAttrParser().ParseString(R"({"cheat": true})"));
  EXPECT_EQ(r.tree.StoreUrl, "s");
}

TEST_F(GenericDataTest, TextsAndEndpointsAreBounded) {
  std::string endpoints;
  for (int i = 0; i < 70; ++i) endpoints += (i ? ",\"wss://" : "\"wss://") + std::to_string(i) + "\"";
  // A two-byte letter across the cut: the text stays whole letters.
  const std::string longText = std::string(GenericDataLimits::MaxTextBytes - 1, 'a') + "\xC3\xA9" + "tail";
  const Readings r = ReadBoth(R"({"store": ")" + longText + R"(", "maintenance_data": {"message": ")" +
                              longText + R"("}, "social": {"websocket_endpoints": [)" + endpoints + "]}}");
  for (const GenericData* data : {&r.stream, &r.tree}) {
    // Byte 0xC3 is the last one inside the limit and 0xA9 the first one beyond it. The letter is
    // dropped whole, which leaves one byte less than the limit.
    EXPECT_EQ(data->StoreUrl, std::string(GenericDataLimits::MaxTextBytes - 1, 'a'));
    EXPECT_EQ(data->Maintenance->Message.size(), GenericDataLimits::MaxTextBytes - 1);
    ASSERT_EQ(data->Social->WebSocketUrls->size(), GenericDataLimits::MaxWebSocketUrls);
    // Counting from 0, a last entry of 63 means that the first 64 of the 70 endpoints were kept
    // and the rest dropped.
    EXPECT_EQ(data->Social->WebSocketUrls->back(), "wss://63");
  }
}

// A 500 takes code and message from the body's "error" object and falls back to the transport's
// error when the body is empty, unreadable or has no such key.
TEST(LoginResponseTest, TheBodysErrorElseTheTransportsError) {
  struct Case {
    const char* name;
    int32_t status;
    std::string body;
    int32_t code;
    std::string msg;
  };
  const std::vector<Case> cases = {
      {"500 with an error", 500, R"({"error": {"message": "bad", "code": 7}})", 7, "bad"},
      {"500 with an empty body", 500, "", 475, "transport"},
      {"500 with a body that does not parse", 500, "{oops", 475, "transport"},
      {"500 without an error key", 500, R"({"ok": 1})", 475, "transport"},
      {"200 with an error", 200, R"({"error": {"message": "bad", "code": 7}})", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Network::HttpResponse resp(c.status);
    // The transport's error is set in each case, also with status 200. That last case therefore
    // shows that a 200 gives code 0 and no message, whatever the body or the transport says.
    resp.SetError(Base::Error(475, "transport"));
    resp.SetBody(std::vector<uint8_t>(c.body.begin(), c.body.end()));
    const Base::Error err = LoginResponse::GetResponseError(resp);
    EXPECT_EQ(err.Code, c.code);
    EXPECT_EQ(err.Msg, c.msg);
  }
}

}  // namespace
