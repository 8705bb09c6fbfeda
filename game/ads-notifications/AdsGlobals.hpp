#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrPtr.hpp"

// Reads of the ads' configuration tables. A missing key gives the default silently; a key of the
// wrong kind gives the default with one error log naming the table and the key.
namespace AdsGlobals {

using Node = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;

static constexpr const char* kWrongKindLog = "The {0} setting \"{1}\" is not a {2}: its default is used";

bool Bool(const Node& node, std::string_view table, std::string_view key, bool fallback);
int64_t Long(const Node& node, std::string_view table, std::string_view key, int64_t fallback);
std::string Text(const Node& node, std::string_view table, std::string_view key, const std::string& fallback);

}  // namespace AdsGlobals
