#include "game/map/InfiniteContentModelCollection.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;

InfiniteContentModel::InfiniteContentModel(const AttrDic& row)
    : Language(row.GetValue("language")->ToString()),
      MinLevel(row.GetValue("min_level")->ToInt()),
      MaxLevel(row.GetValue("max_level")->ToInt()) {}

InfiniteContentModelCollection::InfiniteContentModelCollection(const AttrDic& configuration) {
  for (const auto& row : ConfigTables::Rows(configuration, "infinite_content", "infinite_content"))
    _models.emplace_back(*row);
}

const InfiniteContentModel* InfiniteContentModelCollection::GetForLanguage(std::string_view language) const {
  for (const auto& model : _models)
    if (model.Language == language) return &model;
  return nullptr;
}
