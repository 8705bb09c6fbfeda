/*
 * Checks two ways of turning attribute trees into typed results. FamilyParser reads "type", finds
 * the child parser of that name and hands it the "value" part; a recording child shows which one
 * was picked and how often. AttrUtils::GetError builds an error record from an "error" entry and
 * tolerates missing or oddly typed fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrUtils.hpp"
#include "framework/attributes/FamilyParser.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<Attr> Json(const char* text) {
  return JsonAttrParser().ParseString(text);
}

struct Shape {
  std::string kind;
  int size = 0;
};
using ShapePtr = std::shared_ptr<Shape>;

class NamedParser : public IChildParser<ShapePtr> {
 public:
  explicit NamedParser(std::string name) : _name(std::move(name)) {}
  std::string Name() const override { return _name; }
  // The family passes itself here when built and null when destroyed, so a child that outlives it
  // keeps no dangling pointer.
  void SetParent(FamilyParser<ShapePtr>* parent) override { Parent = parent; }
  ShapePtr Parse(const AttrPtr<Attr>& data) override {
    ++Calls;
    // The data is the inner "value" dictionary, not the whole element, and it must contain "size".
    // Using the parser's own name as the kind reveals which child ran.
    return std::make_shared<Shape>(Shape{_name, data->AsDic()->GetValue("size")->ToInt()});
  }
  FamilyParser<ShapePtr>* Parent = nullptr;
  int Calls = 0;

 private:
  std::string _name;
};

TEST(FamilyParserTest, PicksTheChildByType) {
  auto square = std::make_shared<NamedParser>("square");
  auto empty = std::make_shared<NamedParser>("");
  auto family = std::make_unique<FamilyParser<ShapePtr>>(
      std::vector<std::shared_ptr<IChildParser<ShapePtr>>>{square, empty});
  EXPECT_EQ(square->Parent, family.get());
  ShapePtr s = family->Parse(Json(R"({"type":"square","value":{"size":3}})"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->kind, "square");
  EXPECT_EQ(s->size, 3);
  // No type asks for the child named by the empty text.
  EXPECT_EQ(family->Parse(Json(R"({"value":{"size":1}})"))->kind, "");
  // Missing data gives an empty result before a child is called; this child would dereference the
  // null pointer.
  EXPECT_FALSE(family->Parse(nullptr));
  EXPECT_FALSE(family->Parse(Json("null")));
  EXPECT_EQ(square->Calls, 1);
  family.reset();
  EXPECT_EQ(square->Parent, nullptr);
}

TEST(FamilyParserTest, UnknownTypeIsAConfigurationFault) {
  auto square = std::make_shared<NamedParser>("square");
  // With no child named by the empty text, an element without a type throws as well, unlike in the
  // test above.
  FamilyParser<ShapePtr> family({square});
  try {
    static_cast<void>(family.Parse(Json(R"({"type":"circle"})")));
    FAIL();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "No parser for type 'circle' found.");
  }
  try {
    static_cast<void>(family.Parse(Json(R"({"value":1})")));
    FAIL();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "No parser for type '' found.");
  }
}

TEST(AttrUtilsTest, ServerErrors) {
  auto full = AttrUtils::GetError(Json(
      R"({"error":{"message":"Bad","code":"42","client_message":"Oops","client_localize":"tid_oops"}})"));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Msg, "Bad");
  EXPECT_EQ(full->Code, 42);
  EXPECT_EQ(full->ClientMsg, "Oops");
  EXPECT_EQ(full->ClientLocalize, "tid_oops");

  // A missing message becomes empty text, while the client fields stay unset, so a caller can tell
  // absent from empty.
  auto codeOnly = AttrUtils::GetError(Json(R"({"error":{"code":7}})"));
  ASSERT_TRUE(codeOnly);
  EXPECT_EQ(codeOnly->Code, 7);
  EXPECT_EQ(codeOnly->Msg, "");
  EXPECT_FALSE(codeOnly->ClientMsg);
  EXPECT_FALSE(codeOnly->ClientLocalize);

  // The presence of "error" decides: plain text there still yields an error, with code 0 and no
  // message.
  auto text = AttrUtils::GetError(Json(R"({"error":"oops"})"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Code, 0);
  EXPECT_EQ(text->Msg, "");

  auto nested = AttrUtils::GetError(Json(R"({"error":{"message":{"a":1}}})"));
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->Msg, "");

  // A message and code outside an "error" entry do not make an error.
  EXPECT_FALSE(AttrUtils::GetError(Json(R"({"message":"x","code":3})")));
  EXPECT_FALSE(AttrUtils::GetError(nullptr));
  EXPECT_FALSE(AttrUtils::GetError(Json("[1]")));
}

}  // namespace
