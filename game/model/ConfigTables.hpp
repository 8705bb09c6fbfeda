#pragma once
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// Lenient reads of the configuration document's tables, as the content models share them.
namespace ConfigTables {

using Row = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

// The dictionary under key, or a new empty one.
Row Dic(const Lanternfold::Attributes::AttrDic& parent, std::string_view key);
// The node under key as a list, or a new empty one.
Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> List(
    const Lanternfold::Attributes::AttrDic& parent, std::string_view key);
// The dictionary rows of a list, in order; other elements are skipped.
std::vector<Row> Rows(const Lanternfold::Attributes::AttrList& list);
// The rows of the list table/tab.
std::vector<Row> Rows(const Lanternfold::Attributes::AttrDic& configuration, std::string_view table,
                      std::string_view tab);

}  // namespace ConfigTables
