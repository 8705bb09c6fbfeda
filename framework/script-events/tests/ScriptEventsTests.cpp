#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/script-events/BaseScriptEventSerializer.hpp"
#include "framework/script-events/FakeScriptEventProcessor.hpp"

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
  EXPECT_FALSE(serializer.Serialize(Closed{}));
}

TEST(FakeScriptEventProcessor, RegistersEachSerializerOnceAndAsksThemInOrder) {
  auto processor = std::make_shared<FakeScriptEventProcessor>();
  auto opened = std::make_shared<OpenedSerializer>("event.opened");
  auto any = std::make_shared<AnySerializer>("event.any");
  processor->RegisterSerializer(opened);
  processor->RegisterSerializer(any);
  processor->RegisterSerializer(opened);
  processor->RegisterSerializer(nullptr);
  ASSERT_EQ(processor->Serializers().size(), 2u);

  Opened event;
  event.What = "map";
  processor->Process(static_cast<const Engyn::Object&>(event));
  processor->Process(Closed{});
  processor->Process("event.direct", nullptr);

  const auto& raised = processor->RaisedEvents();
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_EQ(raised[0].Name, "event.opened");
  EXPECT_EQ(raised[0].Arguments->ToString(), "map");
  EXPECT_EQ(raised[1].Name, "event.any");
  EXPECT_EQ(raised[2].Name, "event.direct");
  EXPECT_FALSE(raised[2].Arguments);
  EXPECT_EQ(processor->TypedEvents(), 2);
}

TEST(FakeScriptEventProcessor, AnEventNoSerializerKnowsRaisesNothing) {
  auto processor = std::make_shared<FakeScriptEventProcessor>();
  processor->RegisterSerializer(std::make_shared<OpenedSerializer>("event.opened"));
  processor->Process(Unknown{});
  EXPECT_TRUE(processor->RaisedEvents().empty());
}

}  // namespace
}  // namespace Lanternfold::ScriptEvents
