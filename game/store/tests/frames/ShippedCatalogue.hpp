/*
 * Builds a Catalogue from two JSON files below MG_SOURCE_DIR. The store section is parsed, picked
 * out and written back as JSON text, while the products are copied field by field in the order of
 * their list.
 */
#pragma once
// The store as shipped, for the frames: the configuration's store section and the local test
// store's products.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/store/tests/StoreSupport.hpp"

namespace StoreTest {

// A file that cannot be opened gives an empty string and no error, so a wrong path first matters
// in the caller's parse.
inline std::string ReadSourceFile(const std::string& relative) {
  std::ifstream in(std::string(MG_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline Catalogue ShippedCatalogue() {
  using namespace Lanternfold::Attributes;
  Catalogue c;
  auto config = JsonAttrParser().ParseString(ReadSourceFile("content-src/game.json"));
  // Section holds JSON text, so the one table is serialized again.
  c.Section = JsonAttrSerializer().SerializeString(
      config->AsDic()->Get("config")->AsDic()->Get("store_v312")->AsDic());
  auto products = JsonAttrParser().ParseString(ReadSourceFile("content/Resources/store/products.json"));
  auto list = products->AsDic()->Get("products")->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    auto p = list->Get(i)->AsDic();
    c.Products.emplace_back(p->GetValue("id")->ToString(), p->GetValue("locale")->ToString(),
                            p->GetValue("price")->ToFloat(), p->GetValue("currency")->ToString(),
                            p->GetValue("formatted_price")->ToString());
  }
  return c;
}

}  // namespace StoreTest
