/*
 * Checks the script event processor with small serialisers, parsers, conditions and listeners
 * whose output shows which of them was used. Bus ties a processor to a list of text lines that its
 * listeners append to, so one comparison checks both what was delivered and in what order. The
 * subscriptions returned by RegisterHandler are held in locals even where they aren't read again,
 * because dropping one ends the listening. The last tests cover the helpers that parse loose event
 * data and register converters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/BaseScriptEventConverter.hpp"
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/BaseScriptEventSerializer.hpp"
#include "framework/script-events/IScriptCondition.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/script-events/ScriptEventProcessorExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScriptEvents {
namespace {

using Attributes::Attr;
using Attributes::AttrPtr;
using Attributes::AttrString;
using Attributes::MakeAttr;

struct Opened : Engyn::Object {
  std::string What;
};
struct Closed : Engyn::Object {};
struct Unknown : Engyn::Object {};

class OpenedSerializer : public BaseScriptEventSerializer<Opened> {
 public:
  using BaseScriptEventSerializer::BaseScriptEventSerializer;

 protected:
  AttrPtr<Attr> SerializeEvent(const Opened& event) override { return MakeAttr<AttrString>(event.What); }
};

// Serialises any Object, to show that the first registered serialiser wins.
class AnySerializer : public BaseScriptEventSerializer<Engyn::Object> {
 public:
  using BaseScriptEventSerializer::BaseScriptEventSerializer;

 protected:
  AttrPtr<Attr> SerializeEvent(const Engyn::Object&) override { return MakeAttr<AttrString>("any"); }
};

TEST(ScriptEventSerializers, AnswerOnlyForTheirOwnEventType) {
  OpenedSerializer serializer("event.opened");
  EXPECT_EQ(serializer.Name(), "event.opened");
  Opened opened;
  opened.What = "shop";
  AttrPtr<Attr> value = serializer.Serialize(opened);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->ToString(), "shop");
  // A serialiser refuses an event of another type with a null value, which lets the processor go
  // on to the next one.
  EXPECT_FALSE(serializer.Serialize(Closed{}));
}

struct Logged : Engyn::Object {
  std::string Text;
};

// The tag shows which of two parsers under the same name did the work. Null data leaves nothing
// after the colon, so a parser tagged "second" then gives "second:".
class LoggedParser : public BaseScriptEventParser<Logged> {
 public:
  LoggedParser(std::string name, std::string tag)
      : BaseScriptEventParser(std::move(name)), _tag(std::move(tag)) {}

 protected:
  Logged ParseEvent(const AttrPtr<Attr>& data) override {
    Logged l;
    l.Text = _tag + ":" + (data ? data->ToString() : std::string());
    return l;
  }

 private:
  std::string _tag;
};

// Leaves SoleEventName at the base's answer, unlike SoleName below, so the two cover both kinds of
// condition.
class NameIs : public IScriptCondition {
 public:
  explicit NameIs(std::string name) : _name(std::move(name)) {}
  bool Matches(const std::string& name, const ScriptArgs&) override { return name == _name; }

 private:
  std::string _name;
};

// Matches by name alone, says so, and counts what it is asked.
class SoleName : public IScriptCondition {
 public:
  explicit SoleName(std::string name) : _name(std::move(name)) {}
  bool Matches(const std::string& name, const ScriptArgs&) override {
    asked.push_back(name);
    return name == _name;
  }
  // Points at a member, so the pointer holds only while the condition lives.
  const std::string* SoleEventName() const override { return &_name; }
  std::vector<std::string> asked;

 private:
  std::string _name;
};

// Puts a letter for the level before each message, so one string comparison checks level and text
// together. The text is copied because a string_view need not outlast the call.
class CapturingLogger : public Base::Log::ILogger {
 public:
  std::vector<std::string> lines;
  void Log(std::string_view m, const Engyn::Object*) override { lines.push_back("I " + std::string(m)); }
  void LogWarning(std::string_view m, const Engyn::Object*) override {
    lines.push_back("W " + std::string(m));
  }
  void LogError(std::string_view m, const Engyn::Object*) override { lines.push_back("E " + std::string(m)); }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    lines.push_back("X " + std::string(e.what()));
  }
};

using Lines = std::vector<std::string>;

// A processor with a listener of every event that writes "name args" lines.
struct Bus {
  std::shared_ptr<ScriptEventProcessor> processor = std::make_shared<ScriptEventProcessor>();
  Lines lines;

  // The key is this Bus and the given text, so two calls with the same text make handlers that
  // count as one listener. An empty name with null arguments gives the label and a single space,
  // "all ", which several tests expect.
  ScriptEventHandler All(const std::string& who) {
    return ScriptEventHandler::Keyed(this, who, [this, who](const std::string& name, const ScriptArgs& args) {
      lines.push_back(who + " " + name + (args ? " " + args->ToString() : ""));
    });
  }
  // This kind of handler isn't told the event's name, so the line holds just the label and the
  // arguments.
  ScriptEventArgsHandler Named(const std::string& who) {
    return ScriptEventArgsHandler::Keyed(this, who, [this, who](const ScriptArgs& args) {
      lines.push_back(who + (args ? " " + args->ToString() : ""));
    });
  }
};

AttrPtr<Attr> Json(const char* text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

TEST(ScriptEventProcessor, ANameWithoutParserReachesItsListenersWithTheSameArguments) {
  Bus bus;
  AttrPtr<Attr> seen;
  auto named = bus.processor->RegisterHandler(
      "event.app.quit", ScriptEventArgsHandler([&](const ScriptArgs& args) { seen = args; }));
  AttrPtr<Attr> args = Json(R"({"a":1})");
  bus.processor->Process("event.app.quit", args);
  bus.processor->Process("event.app.Quit", args);  // names compare exactly
  // Compares the pointers, not the contents: a listener must get the posted object itself, and an
  // equal copy would fail.
  EXPECT_EQ(seen.get(), args.get());
}

TEST(ScriptEventProcessor, TheLastParserOfANameWinsAndTheRecordGoesNamelessThenTyped) {
  Bus bus;
  bus.processor->RegisterParser(std::make_shared<LoggedParser>("action.log", "first"));
  bus.processor->RegisterParser(std::make_shared<LoggedParser>("action.log", "second"));
  auto all = bus.processor->RegisterHandler(bus.All("all"));
  auto typed = bus.processor->ActionProcessor()->RegisterHandler<Logged>(
      Engyn::Action<const Logged&>([&](const Logged& l) { bus.lines.push_back("typed " + l.Text); }));
  bus.processor->Process("action.log", Json(R"({"type":"error"})"));
  // The record has no serialiser here, so the listener of every event hears it first with an empty
  // name and null arguments, which prints "all ". The typed listener follows, and its tag "second"
  // shows that the later parser replaced the first.
  EXPECT_EQ(bus.lines, (Lines{"all ", "typed second:{type = error}"}));
}

TEST(ScriptEventProcessor, TheFirstAcceptingSerializerNamesATypedRecord) {
  Bus bus;
  bus.processor->RegisterSerializer(std::make_shared<OpenedSerializer>("event.opened"));
  // Accepts Opened as well, so "event.opened" in the first line proves that the order of
  // registration decides. Closed gets to it because OpenedSerializer refuses that type.
  bus.processor->RegisterSerializer(std::make_shared<AnySerializer>("event.any"));
  auto all = bus.processor->RegisterHandler(bus.All("all"));
  Opened opened;
  opened.What = "shop";
  EXPECT_TRUE(bus.processor->ActionProcessor()->Process(opened));
  EXPECT_TRUE(bus.processor->ActionProcessor()->Process(Closed{}));
  EXPECT_EQ(bus.lines, (Lines{"all event.opened shop", "all event.any any"}));

  // A fresh processor is needed, since AnySerializer on the first one would give Unknown a name.
  Bus bare;
  auto everything = bare.processor->RegisterHandler(bare.All("all"));
  bare.processor->ActionProcessor()->Process(Unknown{});
  EXPECT_EQ(bare.lines, (Lines{"all "})) << "no serialiser: no name, no arguments";
}

TEST(ScriptEventProcessor, ListenersRunInRegistrationOrderAndAreKeyedByTheirCallback) {
  Bus bus;
  auto all = bus.processor->RegisterHandler(bus.All("all"));
  auto cond = bus.processor->RegisterHandler(std::make_shared<NameIs>("go"), bus.All("cond"));
  auto named = bus.processor->RegisterHandler("go", bus.Named("named"));
  // Has the same key as the first handler, so it isn't added. Had it been, "stop" would give "all
  // stop" twice; had it replaced the first, "all go" would be missing.
  auto again = bus.processor->RegisterHandler(std::make_shared<NameIs>("stop"), bus.All("all"));
  bus.processor->Process("go", nullptr);
  bus.processor->Process("stop", nullptr);
  EXPECT_EQ(bus.lines, (Lines{"all go", "cond go", "named", "all stop"}))
      << "the second form of 'all' is ignored";

  // A newly made handler with an equal key is enough to remove the first one, and the second try
  // returns false because nothing is left under that key.
  EXPECT_TRUE(bus.processor->UnregisterHandler(bus.All("all")));
  EXPECT_FALSE(bus.processor->UnregisterHandler(bus.All("all")));
  // Dropping the subscription is the other way to unregister; after both removals only "named"
  // still hears "go".
  cond.Reset();
  bus.lines.clear();
  bus.processor->Process("go", nullptr);
  EXPECT_EQ(bus.lines, (Lines{"named"}));
}

TEST(ScriptEventProcessor, AConditionOfOneNameIsAskedOnlyForThatNameAndKeepsItsPlace) {
  Bus bus;
  auto sole = std::make_shared<SoleName>("go");
  auto first = bus.processor->RegisterHandler(bus.All("all"));
  auto cond = bus.processor->RegisterHandler(sole, bus.All("sole"));
  auto other = bus.processor->RegisterHandler(std::make_shared<NameIs>("stop"), bus.All("stop"));
  // Two of these five events are "go", so the condition may be asked exactly twice. "og" has the
  // same length and letters, and the empty name tests that no name isn't taken for a match.
  for (const char* name : {"stop", "go", "", "og", "go"}) bus.processor->Process(name, nullptr);
  EXPECT_EQ(sole->asked, (Lines{"go", "go"}));
  // Being looked up by name must not move a listener: "sole go" still comes after "all go", as
  // registered.
  EXPECT_EQ(bus.lines,
            (Lines{"all stop", "stop stop", "all go", "sole go", "all ", "all og", "all go", "sole go"}));
}

TEST(ScriptEventProcessor, AListenerRemovedDuringARaiseHearsTheRestOfThatProcessing) {
  Bus bus;
  // Declared before the poster, whose lambda captures it by reference and resets it.
  Engyn::Subscription self;
  int heard = 0;
  auto poster = bus.processor->RegisterHandler("outer", ScriptEventArgsHandler([&](const ScriptArgs&) {
                                                 // The poster was registered first, so this removes
                                                 // the other listener before it has heard "outer". It
                                                 // still hears the nested "inner" and then "outer",
                                                 // which makes 2. The second "outer" begins without
                                                 // it, and the count stays.
                                                 self.Reset();
                                                 bus.processor->Process("inner", nullptr);
                                               }));
  self = bus.processor->RegisterHandler(
      ScriptEventHandler([&](const std::string&, const ScriptArgs&) { ++heard; }));
  bus.processor->Process("outer", nullptr);
  EXPECT_EQ(heard, 2) << "outer and the nested inner";
  bus.processor->Process("outer", nullptr);
  EXPECT_EQ(heard, 2);
}

class CountingBridge : public Engyn::Object, public IScriptEventsBridge {
 public:
  int loads = 0;
  int disposes = 0;
  std::shared_ptr<Lifecycle::IEventProcessor<>> processor;
  void Load(IScriptEventProcessor&, const std::shared_ptr<Lifecycle::IEventProcessor<>>& p) override {
    ++loads;
    processor = p;
  }
  void Dispose() override { ++disposes; }
};

TEST(ScriptEventProcessor, BridgesLoadOnceAndDisposeEndsEverything) {
  Bus bus;
  auto bridge = std::make_shared<CountingBridge>();
  bus.processor->RegisterBridge(bridge);
  // Neither a bridge that is already registered nor a null one may lead to another load, so the
  // count stays at 1.
  bus.processor->RegisterBridge(bridge);
  bus.processor->RegisterBridge(nullptr);
  EXPECT_EQ(bridge->loads, 1);
  EXPECT_EQ(bridge->processor, bus.processor->ActionProcessor());

  auto all = bus.processor->RegisterHandler(bus.All("all"));
  bus.processor->Dispose();
  EXPECT_EQ(bridge->disposes, 1);
  // After the dispose an event reaches no listener and raises no error. The subscription is then
  // reset later than the processor's end, an order that holders of subscriptions may well meet.
  bus.processor->Process("go", nullptr);
  EXPECT_TRUE(bus.lines.empty());
  all.Reset();  // after the dispose
}

TEST(ScriptEventProcessor, OversizedNamesAndDeepArgumentsAreRefusedWithOneLine) {
  Bus bus;
  auto all = bus.processor->RegisterHandler(bus.All("all"));
  auto logger = std::make_shared<CapturingLogger>();
  Base::Log::SetLogger(logger);
  bus.processor->Process(std::string(129, 'x'), nullptr);
  AttrPtr<Attr> deep = MakeAttr<Attributes::AttrList>();
  AttrPtr<Attr> at = deep;
  // The outer list plus one for each pass makes MaxArgumentsDepth + 1 levels: 513 for the limit of
  // 512, the smallest depth that must be refused.
  for (int i = 0; i < ScriptEventProcessor::MaxArgumentsDepth; ++i) {
    AttrPtr<Attr> next = MakeAttr<Attributes::AttrList>();
    at->AsList()->Add(next);
    at = next;
  }
  bus.processor->Process("deep", deep);
  // Exactly at the limit of 128, where the name of 129 above was one over; this is the single line
  // the bus hears.
  bus.processor->Process(std::string(128, 'y'), nullptr);
  // The logger is shared by the whole process, so it is taken off before the first ASSERT, which
  // could leave the test early and keep it in place for others.
  Base::Log::SetLogger(nullptr);
  ASSERT_EQ(bus.lines.size(), 1u) << "the longest name allowed still goes";
#if ORLATH_LOG_KEEPS_LEVEL <= 4
  ASSERT_EQ(logger->lines.size(), 2u);
  // With position 0, rfind can match only at the start, so this tests a prefix. The end of the
  // message, with the byte count, is looked for separately.
  EXPECT_EQ(logger->lines[0].rfind("E [ScriptEvents] Refused script event \"xxxx", 0), 0u)
      << logger->lines[0];
  EXPECT_NE(logger->lines[0].find("(129 bytes)\": name longer than 128 characters"), std::string::npos)
      << logger->lines[0];
  EXPECT_EQ(logger->lines[1],
            "E [ScriptEvents] Refused script event \"deep\": arguments nested deeper than 512 levels");
#endif
}

TEST(ScriptEventProcessorExtensions, ParsesAValueADictionaryOrAList) {
  ScriptEventProcessor processor;
  // Makes a Logged, not a wait; the type of the result then shows whether a registered parser or
  // the plain ScriptEvent form was used.
  processor.RegisterParser(std::make_shared<LoggedParser>("action.wait", "wait"));
  auto quit = std::dynamic_pointer_cast<ScriptEvent>(
      ScriptEventProcessorExtensions::Parse(processor, Json(R"("event.app.quit")")));
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->Name, "event.app.quit");
  // A bare name still comes with arguments that are present but empty, so a reader of the event
  // needn't expect null here.
  ASSERT_TRUE(quit->Arguments);
  EXPECT_TRUE(Attr::IsNullOrEmpty(quit->Arguments));

  auto dic = std::dynamic_pointer_cast<ScriptEvent>(
      ScriptEventProcessorExtensions::Parse(processor, Json(R"({"name":"go","args":{"n":2}})")));
  ASSERT_TRUE(dic);
  EXPECT_EQ(dic->Name, "go");
  EXPECT_EQ(dic->Arguments->ToString(), "{n = 2}");

  // In a list the name comes first and the arguments second. "action.wait" has a parser, so its
  // record comes back, where "go" above gave a ScriptEvent.
  auto wait = std::dynamic_pointer_cast<Logged>(
      ScriptEventProcessorExtensions::Parse(processor, Json(R"(["action.wait",{"s":1}])")));
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->Text, "wait:{s = 1}");

  // An empty list is a read error, not an index fault thrown into the script bus.
  EXPECT_THROW(ScriptEventProcessorExtensions::Parse(processor, Json("[]")), Engyn::SerializationError);
}

// Does both directions under one name: the arguments' text becomes What, and What becomes text
// again, so a round trip must give back "shop".
class OpenedConverter : public BaseScriptEventConverter<Opened> {
 public:
  OpenedConverter() : BaseScriptEventConverter("opened") {}

 protected:
  Opened ParseEvent(const AttrPtr<Attr>& data) override {
    Opened o;
    o.What = data->ToString();
    return o;
  }
  AttrPtr<Attr> SerializeEvent(const Opened& o) override { return MakeAttr<AttrString>(o.What); }
};

TEST(ScriptEventProcessorExtensions, AConverterParsesAndSerializes) {
  Bus bus;
  ScriptEventProcessorExtensions::RegisterConverter(*bus.processor, std::make_shared<OpenedConverter>());
  auto all = bus.processor->RegisterHandler(bus.All("all"));
  // With a parser alone the listener would hear "all ", as in the test of two parsers; the name
  // and "shop" are there because the converter was registered as a serialiser too.
  bus.processor->Process("opened", MakeAttr<AttrString>("shop"));
  EXPECT_EQ(bus.lines, (Lines{"all opened shop"})) << "parsed, then named again by its serialiser";
}

}  // namespace
}  // namespace Lanternfold::ScriptEvents
