/*
 * Checks how the external_analytics.send_events command becomes logged analytics events, and how
 * the Android implementation passes such an event on to Java. In the first part, JSON goes through
 * a CommandReceiver to ExternalAnalytics, which merges parameters and calls a recorder in place of
 * the real service. The second part puts a fake Java bridge in place and looks at the calls and at
 * the class and object handles left open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/marketing/AndroidFirebaseAnalytics.hpp"
#include "framework/marketing/ExternalAnalytics.hpp"
#include "framework/server-sync/CommandReceiver.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::FirebaseAnalytics;

struct Logged {
  std::string name;
  AnalyticsParameters parameters;
  // Compares the name and all parameters, which lets a test check a whole list of events at once.
  bool operator==(const Logged&) const = default;
};

// GoogleTest finds this through the type's namespace and uses it to print events when a comparison
// fails.
void PrintTo(const Logged& l, std::ostream* os) {
  *os << l.name << "{";
  for (const auto& [k, v] : l.parameters) *os << k << "=" << v << ";";
  *os << "}";
}

class RecordingAnalytics : public Engyn::Object, public IFirebaseAnalytics {
 public:
  std::vector<Logged> Events;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    Events.push_back({name, parameters});
  }
};

struct AnalyticsFixture {
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<ServerSync::CommandReceiver> receiver = std::make_shared<ServerSync::CommandReceiver>();
  std::shared_ptr<ExternalAnalytics> external = std::make_shared<ExternalAnalytics>(analytics, receiver);

  // Initialize registers the command with the receiver; without it Push would find nobody to run
  // it.
  AnalyticsFixture() { external->Initialize(); }
  // Pushes the command with these arguments through the receiver.
  bool Push(const std::string& argsJson) {
    // The arguments are pasted in unquoted, so argsJson must be valid JSON by itself.
    auto data = Attributes::JsonAttrParser()
                    .ParseString(R"({"cmd": "external_analytics.send_events", "cid": "c1", "args": )" +
                                 argsJson + "}")
                    ->AsDic();
    std::string id;
    // True says that the receiver had a handler to run, not that the handler accepted the
    // arguments; Handle below gives the service's own verdict.
    return receiver->Receive(data, id);
  }
  bool Handle(const std::string& argsJson) {
    return external->Handle(Attributes::JsonAttrParser().ParseString(argsJson)->AsDic());
  }
};

TEST(ExternalAnalytics, EachEventGetsTheCommonParametersUnderItsOwn) {
  struct Row {
    const char* name;
    const char* args;
    std::vector<Logged> expected;
  };
  // In the first row "a" is 1 in common and 2 in the event, so "2" is logged, in the place common
  // gave it; "c" comes along and "b" is added after them. Values are logged as text, so true
  // becomes "True".
  const std::vector<Row> rows = {
      {"own value over the common one",
       R"({"common": {"a": 1, "c": "x"}, "events": [{"name": "x", "parameters": {"a": 2, "b": true}}]})",
       {{"x", {{"a", "2"}, {"c", "x"}, {"b", "True"}}}}},
      {"unnamed and empty names skipped",
       R"({"events": [{"name": "one"}, {"name": ""}, {"parameters": {"a": 1}}, {"name": "three"}]})",
       {{"one", {}}, {"three", {}}}},
      {"no events", R"({"common": {"a": 1}})", {}},
      {"no common", R"({"events": [{"name": "e", "parameters": {"n": 1.5}}]})", {{"e", {{"n", "1.5"}}}}},
      {"nested values as their text",
       R"({"events": [{"name": "e", "parameters": {"l": [1, 2], "d": {"k": 3}}}]})",
       {{"e", {{"l", "[1,2]"}, {"d", "{k = 3}"}}}}},
      {"items that are no dictionary skipped", R"({"events": [3, "x", {"name": "ok"}]})", {{"ok", {}}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    AnalyticsFixture f;
    EXPECT_TRUE(f.Push(row.args));
    EXPECT_EQ(f.analytics->Events, row.expected);
  }
}

TEST(ExternalAnalytics, AMalformedCommandIsRefusedWithoutLoggingAnything) {
  // A missing key is accepted, as the table above shows, but a key of the wrong kind refuses the
  // whole command. In the third case the event itself is well formed and must still not be logged.
  for (const char* args :
       {R"({"events": {"name": "x"}})", R"({"events": "x"})", R"({"common": [1], "events": [{"name": "x"}]})",
        R"({"common": 3, "events": []})"}) {
    SCOPED_TRACE(args);
    AnalyticsFixture f;
    EXPECT_FALSE(f.Handle(args));
    EXPECT_TRUE(f.Push(args)) << "the receiver still ran it, without throwing";
    EXPECT_TRUE(f.analytics->Events.empty());
  }
}

TEST(ExternalAnalytics, TheCommandIsRegisteredOnceAndLeavesWithTheService) {
  AnalyticsFixture f;
  // The fixture has already initialized the service, so this is the second time. Had it added
  // another registration, one could remain after the reset and Push would return true.
  f.external->Initialize();
  f.external.reset();
  EXPECT_FALSE(f.Push(R"({"events": [{"name": "x"}]})"));
}

TEST(AndroidFirebaseAnalytics, LogsThroughTheJavaClassWithKeysAndValuesInOrder) {
  auto java = std::make_shared<Engyn::FakeJavaBridge>();
  // The bridge is global, so the previous one is kept and put back at the end.
  auto previous = Engyn::JavaBridge::Set(java);
  // Java arrays are made through java.lang.reflect.Array, so the fake needs an object to return
  // when the key and value arrays are asked for.
  java->SetAnswer("java.lang.reflect.Array", "newInstance", java->NewObject("[Ljava.lang.String;"));
  {
    // The inner scope ends both instances before the open handles are counted again.
    AndroidFirebaseAnalytics first;
    AndroidFirebaseAnalytics second;
    EXPECT_EQ(java->OpenClasses(), 1) << "one handle for every instance";
    first.LogEvent("level_end", {{"b", "2"}, {"a", "1"}});
    const auto calls = java->Arguments("logEvent");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 3u);
    EXPECT_EQ(std::get<std::string>(calls[0][0]), "level_end");
    EXPECT_TRUE(std::holds_alternative<Engyn::JavaObject>(calls[0][1]));
    EXPECT_TRUE(std::holds_alternative<Engyn::JavaObject>(calls[0][2]));
    // The keys' array is filled first, then the values', each in the parameters' order.
    std::vector<std::string> filled;
    // Array.set takes the array, the index and the value, so the value is argument 2.
    for (const auto& set : java->Arguments("set")) filled.push_back(std::get<std::string>(set.at(2)));
    EXPECT_EQ(filled, (std::vector<std::string>{"b", "a", "2", "1"}));
  }
  EXPECT_EQ(java->OpenClasses(), 0);
  EXPECT_EQ(java->OpenObjects(), 0) << "the key and value arrays are given back";
  // Set while no instance is alive, so the next one has to open the class again and meets the
  // failure.
  java->SetFailing(AndroidFirebaseAnalytics::_kFullClassName);
  {
    AndroidFirebaseAnalytics missing;
    missing.LogEvent("x", {{"a", "1"}});
    // The fake keeps the calls of the first part, so a count still at 1 means that nothing was
    // added.
    EXPECT_EQ(java->Arguments("logEvent").size(), 1u) << "dropped without the class";
  }
  Engyn::JavaBridge::Set(previous);
}

}  // namespace
