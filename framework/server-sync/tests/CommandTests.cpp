/*
 * Pins down how commands and packets are built, ordered and turned into JSON. Commands are made
 * directly or parsed from their stored text and then compared as serialized strings, so a change
 * in key order fails a test just as a wrong value does. The packet tests run under a fake clock,
 * because time stamps decide which of two unique commands stays. The last test reads a pushed
 * command and the fallbacks for fields of the wrong kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/server-sync/Command.hpp"
#include "framework/server-sync/EventCommand.hpp"
#include "framework/server-sync/Packet.hpp"
#include "framework/server-sync/STCCommand.hpp"
#include "framework/server-sync/SyncCommand.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

std::string Json(const AttrPtr<Attr>& attr) {
  return Attributes::JsonAttrSerializer().SerializeString(attr);
}
AttrPtr<Attr> Parse(std::string_view text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// A command with a known id and time stamp, from its stored form.
std::shared_ptr<Command> Stored(std::string_view json) {
  return std::make_shared<Command>(Parse(json));
}

// Swaps the shared clock for a fake one and puts the former one back on destruction, so later
// tests do not run on a stopped clock. Fields initialise in declaration order: clock must exist
// before previous installs it.
struct ClockFixture : testing::Test {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(clock);
  ~ClockFixture() override { Engyn::Clock::Set(previous); }
};

using CommandForms = ClockFixture;

TEST_F(CommandForms, NewCommandHasLowerCaseGuidAndServerTimestamp) {
  Command a("messages.get", nullptr, false, true);
  Command b("messages.get", nullptr, false, true);
  EXPECT_TRUE(
      std::regex_match(a.Id(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << a.Id();
  EXPECT_NE(a.Id(), b.Id());
  // The clock was not advanced, so this is the fake clock's starting value; the packet tests see
  // the same number.
  EXPECT_EQ(a.Timestamp(), 1'767'225'600);
}

// The request form drops unique and atomic, while the stored form writes both, as false when the
// input lacked them. The second case is stored with cmd before cid and comes out with cid first,
// so the order belongs to the writer and not to the input.
TEST_F(CommandForms, WireAndStoredFormsKeepKeyOrderAndOmitNullArgs) {
  struct Case {
    const char* stored;
    const char* request;
    const char* attr;
  } cases[] = {
      {R"({"cid":"c1","cmd":"sync","unique":true,"atomic":true,"ts":12,"args":{"key":"data","value":3}})",
       R"({"cid":"c1","cmd":"sync","ts":12,"args":{"key":"data","value":3}})",
       R"({"cid":"c1","cmd":"sync","unique":true,"atomic":true,"ts":12,"args":{"key":"data","value":3}})"},
      {R"({"cmd":"messages.get","cid":"c2","ts":5})", R"({"cid":"c2","cmd":"messages.get","ts":5})",
       R"({"cid":"c2","cmd":"messages.get","unique":false,"atomic":false,"ts":5})"},
  };
  for (const auto& c : cases) {
    auto cmd = Stored(c.stored);
    EXPECT_EQ(Json(cmd->ToRequestAttr()), c.request);
    EXPECT_EQ(Json(cmd->ToAttr()), c.attr);
    EXPECT_EQ(cmd->ToString(), c.attr);
  }
}

// Bad input must not throw: a value of the wrong kind reads as an empty string, zero, false or
// null arguments, and so does a root that is a list or a number.
TEST_F(CommandForms, FromAttrReadsMissingAndWrongKindsAsEmpty) {
  for (const char* text :
       {"{}", R"({"cid":{"a":1},"cmd":[1],"ts":"x","unique":{},"atomic":[]})", "[1,2]", "7"}) {
    Command cmd(Parse(text));
    EXPECT_EQ(cmd.Id(), "") << text;
    EXPECT_EQ(cmd.Name(), "") << text;
    EXPECT_EQ(cmd.Timestamp(), 0) << text;
    EXPECT_FALSE(cmd.Unique());
    EXPECT_FALSE(cmd.Atomic());
    EXPECT_FALSE(cmd.Arguments()) << text;
  }
  Command none(AttrPtr<Attr>{});
  EXPECT_EQ(none.Name(), "");
}

TEST_F(CommandForms, KindsOfThisSubsystem) {
  // Raw bytes travel as Base64: 0, 1, 2 become AAEC, and 250, 255 become +v8 with one = of
  // padding.
  const std::vector<uint8_t> bytes = {0, 1, 2, 250, 255};
  // Sync commands without a key fall back to "data" and are unique and atomic; events are neither,
  // so several can wait side by side.
  struct Case {
    std::shared_ptr<Command> cmd;
    const char* name;
    bool unique;
    bool atomic;
    const char* args;
  } cases[] = {
      {std::make_shared<SyncCommand>(Parse(R"({"level":4})")), "sync", true, true,
       R"({"key":"data","value":{"level":4}})"},
      {std::make_shared<SyncCommand>("settings", Parse("[1]")), "sync", true, true,
       R"({"key":"settings","value":[1]})"},
      {std::make_shared<SyncCommand>(std::string_view("hello")), "sync", true, true,
       R"({"key":"data","value":"hello"})"},
      {std::make_shared<SyncCommand>("k", std::string_view("v")), "sync", true, true,
       R"({"key":"k","value":"v"})"},
      {std::make_shared<SyncCommand>(std::span<const uint8_t>(bytes)), "sync", true, true,
       R"({"key":"data","value":"AAEC+v8="})"},
      {std::make_shared<SyncCommand>("blob", std::span<const uint8_t>(bytes)), "sync", true, true,
       R"({"key":"blob","value":"AAEC+v8="})"},
      {std::make_shared<EventCommand>("level.won", Parse(R"({"stars":3})")), "event", false, false,
       R"({"type":"level.won","data":{"stars":3}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.cmd->Name(), c.name);
    EXPECT_EQ(c.cmd->Unique(), c.unique) << c.args;
    EXPECT_EQ(c.cmd->Atomic(), c.atomic) << c.args;
    EXPECT_EQ(Json(c.cmd->Arguments()), c.args);
  }
}

using PacketRules = ClockFixture;

TEST_F(PacketRules, UniqueCommandReplacesWaitingOneAndChainsCallbacksNewFirst) {
  Packet packet;
  std::vector<std::string> calls;
  auto older = std::make_shared<SyncCommand>(Parse("1"));
  auto event = std::make_shared<EventCommand>("e", nullptr);
  // The time stamp is taken when a command is constructed, so the clock has to move here to make
  // newer one second later than older.
  clock->Advance(1);
  auto newer = std::make_shared<SyncCommand>(Parse("2"));
  ASSERT_TRUE(packet.Add(older, [&](const AttrPtr<Attr>& r, const std::optional<Base::Error>& e) {
    calls.push_back("older " + Json(r) + (e ? " " + e->Msg : ""));
  }));
  ASSERT_TRUE(packet.Add(event, nullptr));
  ASSERT_TRUE(packet.Add(newer, [&](const AttrPtr<Attr>& r, const std::optional<Base::Error>& e) {
    calls.push_back("newer " + Json(r) + (e ? " " + e->Msg : ""));
  }));
  ASSERT_EQ(packet.Count(), 2);
  // The replaced command leaves its slot and the new one goes to the end, so the event added
  // second is now first.
  EXPECT_EQ(packet.Commands()[0].Command, event);
  EXPECT_EQ(packet.Commands()[1].Command, newer);
  // One call settles both: the newer callback runs first, then the replaced command's, with the
  // same response and error. The caller of the replaced command thus still gets an answer.
  packet.Commands()[1].Finished(Parse("{}"), Base::Error("bad"));
  EXPECT_EQ(calls, (std::vector<std::string>{"newer {} bad", "older {} bad"}));
}

TEST_F(PacketRules, OlderUniqueCommandIsRefusedAndPacketUnchanged) {
  Packet packet;
  clock->Advance(10);
  auto waiting = std::make_shared<SyncCommand>(Parse("1"));
  packet.Add(waiting, nullptr);
  auto late = std::make_shared<SyncCommand>(Parse("2"));
  // One second before the waiting command is enough to be refused.
  late->SetTimestamp(waiting->Timestamp() - 1);
  EXPECT_FALSE(packet.Add(late, nullptr));
  ASSERT_EQ(packet.Count(), 1);
  EXPECT_EQ(packet.Commands()[0].Command, waiting);
  // Same second: the newer one wins.
  auto same = std::make_shared<SyncCommand>(Parse("3"));
  EXPECT_TRUE(packet.Add(same, nullptr));
  ASSERT_EQ(packet.Count(), 1);
  EXPECT_EQ(packet.Commands()[0].Command, same);
}

// Atomic holds while no non-atomic command is inside: true for an empty packet, still true after
// messages.get, false once an event joins.
TEST_F(PacketRules, NonUniqueAppendsAtomicAndRemove) {
  Packet packet;
  EXPECT_TRUE(packet.Atomic());
  EXPECT_FALSE(packet.HasId());
  EXPECT_EQ(packet.Id, Packet::NoId);
  packet.Add(std::make_shared<Command>("messages.get", nullptr, false, true), nullptr);
  EXPECT_TRUE(packet.Atomic());
  packet.Add(std::make_shared<EventCommand>("a", nullptr), nullptr);
  packet.Add(std::make_shared<EventCommand>("b", nullptr), nullptr);
  EXPECT_EQ(packet.Count(), 3);
  EXPECT_FALSE(packet.Atomic());
  EXPECT_EQ(packet.Remove(Packet::FilterDelegate()), 0);
  std::vector<std::string> visited;
  // Remove visits from the last command to the first: added as messages.get, event, event, they
  // are seen in reverse.
  EXPECT_EQ(packet.Remove([&](const PackedCommand& p) {
    visited.push_back(p.Command->Name());
    return true;
  }),
            3);
  EXPECT_EQ(visited, (std::vector<std::string>{"event", "event", "messages.get"}));
  EXPECT_EQ(packet.Count(), 0);
}

TEST_F(PacketRules, RequestAndStoredForms) {
  Packet empty;
  empty.Id = 4;
  // With no commands the request leaves the key out, whereas the stored form keeps an empty list.
  EXPECT_EQ(Json(empty.ToRequestAttr()), R"({"pid":4,"ts":1767225600})");
  EXPECT_EQ(Json(empty.ToAttr()), R"({"commands":[],"pid":4,"ts":1767225600})");

  Packet packet;
  packet.Id = 7;
  packet.Add(
      Stored(
          R"({"cid":"a","cmd":"sync","unique":true,"atomic":true,"ts":3,"args":{"key":"data","value":1}})"),
      nullptr);
  packet.Add(Stored(R"({"cid":"b","cmd":"messages.get","atomic":true,"ts":4})"), nullptr);
  // The packet's ts comes from the clock and is independent of the commands' 3 and 4.
  EXPECT_EQ(Json(packet.ToRequestAttr()),
            R"({"commands":[{"cid":"a","cmd":"sync","ts":3,"args":{"key":"data","value":1}},)"
            R"({"cid":"b","cmd":"messages.get","ts":4}],"pid":7,"ts":1767225600})");
  Packet back(packet.ToAttr());
  EXPECT_EQ(Json(back.ToAttr()), Json(packet.ToAttr()));
  ASSERT_NE(back.GetCommand("b"), nullptr);
  EXPECT_EQ(back.GetCommand("b")->Command->Name(), "messages.get");
  EXPECT_EQ(back.GetCommand("zz"), nullptr);
  // Remove takes the pointer that GetCommand returned; null, which GetCommand gives for an unknown
  // id, is answered with false.
  EXPECT_TRUE(back.Remove(back.GetCommand("a")));
  EXPECT_FALSE(back.Remove(static_cast<const PackedCommand*>(nullptr)));
  EXPECT_EQ(back.Count(), 1);
}

class TestSTCCommand : public STCCommand {
 public:
  using STCCommand::STCCommand;
  void Exec() override {}
};

TEST(STCCommandTest, ReadsPushedFormAndRefusesOtherName) {
  auto data = Parse(R"({"cid":"p1","cmd":"messages.new","ts":99,"args":{"n":2}})")->AsDic();
  TestSTCCommand cmd("messages.new", data);
  EXPECT_EQ(cmd.Id(), "p1");
  EXPECT_EQ(cmd.Timestamp(), 99);
  EXPECT_EQ(Json(cmd.Args()), R"({"n":2})");
  // The name given must equal the cmd in the data, otherwise the constructor throws; FAIL is
  // reached if it returns normally.
  try {
    TestSTCCommand other("inbox", data);
    FAIL();
  } catch (const Engyn::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Not matching command name");
  }
  // A numeric cid is read as its text, while a ts that is not a number gives 0. Missing args give
  // an empty dictionary and not null, so Count can be called on the result.
  auto odd = Parse(R"({"cid":5,"cmd":"x","ts":"late","args":[1]})")->AsDic();
  EXPECT_EQ(STCCommand::getId(odd), "5");
  EXPECT_EQ(STCCommand::getTimestamp(odd), 0);
  EXPECT_EQ(STCCommand::getArgs(MakeAttr<AttrDic>())->Count(), 0);
}

}  // namespace
