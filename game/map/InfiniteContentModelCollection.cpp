/*
 * Turns configuration rows into one level range per language and finds them by an exact,
 * case-sensitive scan. The constructor uses that same lookup on the list it is still filling to
 * spot repeats.
 */
#include "game/map/InfiniteContentModelCollection.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

InfiniteContentModel::InfiniteContentModel(const AttrDic& row)
    : Language(row.GetValue("language")->ToString()),
      MinLevel(row.GetValue("min_level")->ToInt()),
      MaxLevel(row.GetValue("max_level")->ToInt()) {}

InfiniteContentModelCollection::InfiniteContentModelCollection(const AttrDic& configuration) {
  for (const auto& row : ConfigTables::Rows(configuration, "infinite_content", "infinite_content")) {
    InfiniteContentModel model(*row);
    // Only logs, and the row goes on: levels 5 to 5 give a size of 1 and are reported, 5 to 6 give
    // 2 and are not.
    if (model.IndexSize() <= 1) Log::e(std::string(InvalidLevelsText) + model.Language);
    if (GetForLanguage(model.Language)) {
      Log::e(std::string(RepeatedLanguageText) + model.Language);
      continue;
    }
    _models.push_back(std::move(model));
  }
}

const InfiniteContentModel* InfiniteContentModelCollection::GetForLanguage(std::string_view language) const {
  // The result points into the list, so it must not outlive the collection.
  for (const auto& model : _models)
    if (model.Language == language) return &model;
  return nullptr;
}
