#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/map/InfiniteContentModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The rows of "infinite_content"/"infinite_content", one per language in row order. A row whose
// range holds one level or fewer is logged and kept; a language given again keeps its first row
// and the later ones are logged and dropped.
class InfiniteContentModelCollection : public Engyn::Object {
 public:
  static constexpr const char* InvalidLevelsText = "[Infinite Content] Invalid max/min levels for language ";
  static constexpr const char* RepeatedLanguageText = "[Infinite Content] Repeated row for language ";

  explicit InfiniteContentModelCollection(const Lanternfold::Attributes::AttrDic& configuration);

  const std::vector<InfiniteContentModel>& Models() const { return _models; }
  // The row of the language; none without one.
  const InfiniteContentModel* GetForLanguage(std::string_view language) const;

 private:
  std::vector<InfiniteContentModel> _models;
};
