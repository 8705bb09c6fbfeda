#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/map/InfiniteContentModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The rows of "infinite_content"/"infinite_content", in order.
class InfiniteContentModelCollection : public Engyn::Object {
 public:
  explicit InfiniteContentModelCollection(const Lanternfold::Attributes::AttrDic& configuration);

  const std::vector<InfiniteContentModel>& Models() const { return _models; }
  // The first row of the language; none without one.
  const InfiniteContentModel* GetForLanguage(std::string_view language) const;

 private:
  std::vector<InfiniteContentModel> _models;
};
