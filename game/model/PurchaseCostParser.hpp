#pragma once
#include <memory>

#include "framework/attributes/IChildParser.hpp"
#include "game/model/ICost.hpp"
#include "game/model/PurchaseCostFactory.hpp"

// The cost family's child for prices paid through the store: the product id as a text value.
class PurchaseCostParser : public Engyn::Object,
                           public Lanternfold::Attributes::IChildParser<std::shared_ptr<ICost>> {
 public:
  static constexpr const char* TypeName = "purchase";

  explicit PurchaseCostParser(std::shared_ptr<PurchaseCostFactory> factory) : _factory(std::move(factory)) {}

  std::string Name() const override { return TypeName; }
  void SetParent(Lanternfold::Attributes::FamilyParser<std::shared_ptr<ICost>>*) override {}
  std::shared_ptr<ICost> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<PurchaseCostFactory> _factory;
};
