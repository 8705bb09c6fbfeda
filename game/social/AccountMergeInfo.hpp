#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

// What the merge popup shows of the other account: the texts of its "user_info" values. The data
// comes from the back end: a missing key, a key holding no value, or no "user_info" dictionary at
// all reads as an empty text.
struct AccountMergeInfo {
  std::string Level;
  std::string Gold;
  std::string Points;
  std::string Trophies;
  std::string Stars;

  static AccountMergeInfo FromLinkData(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
};
