/*
 * Feeds hand-written JSON to the StoreAnswers readers and checks what is kept, what is left out
 * and what is refused. The product cases pass the raw text, since that reader parses it itself;
 * the back-end cases go through the Json helper first. Two outcomes are kept apart throughout: an
 * empty list, where the document read but its rows did not, and none, where the whole answer was
 * refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/purchase/StoreAnswers.hpp"

namespace {

using namespace Lanternfold;
using Purchase::StoreAnswers;

Attributes::AttrPtr<Attributes::Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// Has the form that IsReceipt asks for, 32 lower-case hexadecimal digits, so a case that uses it
// can fail only through its other fields.
const std::string Receipt = "0123456789abcdef0123456789abcdef";

TEST(StoreAnswers, ProductListsReadOrAreRefusedWhole) {
  struct Case {
    std::string json;
    int products;  // -1: refused
  };
  std::string many = R"({"products":[)";
  // 501 rows is one over MaxProducts. Empty rows would merely be left out and give 0, so a result
  // of none shows that the count itself was refused.
  for (int i = 0; i < 501; ++i) many += std::string(i ? "," : "") + "{}";
  many += "]}";
  const Case cases[] = {
      {R"({"products":[{"id":"a.b","locale":"A","price":4.99,"currency":"USD","formatted_price":"$4.99"}]})",
       1},
      {R"({"products":[{"id":"../x","locale":"A","price":1,"currency":"USD","formatted_price":"$1"}]})", 0},
      {R"({"products":[{"id":"a","locale":"A","price":-1,"currency":"USD","formatted_price":"$1"}]})", 0},
      {R"({"products":[{"id":"a","locale":"A","currency":"USD","formatted_price":"$1"}]})", 0},
      {R"({"products":[{"id":"a","locale":{"x":1},"price":1,"currency":"USD","formatted_price":"$1"}]})", 0},
      {R"({"products":[{"id":")" + std::string(200, 'a') +
           R"(","locale":"A","price":1,"currency":"U","formatted_price":"1"}]})",
       0},
      {R"({"products":{}})", -1},
      {R"([1,2])", -1},
      {R"({"products":[)", -1},
      {"", -1},
      {many, -1},
  };
  for (const auto& c : cases) {
    auto products = StoreAnswers::ReadProducts(c.json);
    if (c.products < 0)
      EXPECT_FALSE(products.has_value()) << c.json.substr(0, 80);
    else
      EXPECT_EQ(products ? static_cast<int>(products->size()) : -1, c.products) << c.json.substr(0, 80);
  }
}

TEST(StoreAnswers, BackEndAnswersNeedEveryFieldInItsForm) {
  EXPECT_TRUE(
      StoreAnswers::ReadPurchase(Json(R"({"transaction_id":"t-1","receipt":")" + Receipt + R"("})"), "p"));
  // In turn: no receipt, a slash in the id, a receipt of the wrong form, an error answer, and a
  // text where an object is expected.
  for (const char* bad :
       {R"({"transaction_id":"t-1"})",
        R"({"transaction_id":"t/1","receipt":"0123456789abcdef0123456789abcdef"})",
        R"({"transaction_id":"t-1","receipt":"XYZ"})", R"({"error":"unknown product"})", R"("text")"})
    EXPECT_FALSE(StoreAnswers::ReadPurchase(Json(bad), "p")) << bad;

  auto pending = StoreAnswers::ReadPending(
      Json(R"({"transactions":[{"transaction_id":"t-1","product_id":"p","receipt":")" + Receipt +
           R"("},{"transaction_id":"t-2"}]})"));
  ASSERT_TRUE(pending);
  // The size is asserted before the first row is read, since indexing an empty vector is
  // undefined.
  ASSERT_EQ(pending->size(), 1u) << "the row without its product and receipt is left out";
  EXPECT_EQ((*pending)[0].ProductId, "p");
  EXPECT_FALSE(StoreAnswers::ReadPending(Json(R"({"transactions":7})")));

  struct Verdict {
    const char* json;
    bool reads, valid, finished;
  };
  // A state other than the two known ones gives no verdict, even with "valid" true, and so does a
  // missing "valid": neither is read as false.
  for (const auto& c : {Verdict{R"({"valid":true,"state":"pending"})", true, true, false},
                        Verdict{R"({"valid":true,"state":"finished"})", true, true, true},
                        Verdict{R"({"valid":false,"state":"pending"})", true, false, false},
                        Verdict{R"({"valid":true,"state":"granted"})", false, false, false},
                        Verdict{R"({"state":"pending"})", false, false, false}}) {
    auto v = StoreAnswers::ReadVerdict(Json(c.json));
    EXPECT_EQ(v.has_value(), c.reads) << c.json;
    if (v) {
      EXPECT_EQ(v->valid, c.valid) << c.json;
      EXPECT_EQ(v->finished, c.finished) << c.json;
    }
  }
}

}  // namespace
