// The saved "store_history" over any JSON: nothing throws, at most the bound of granted
// transactions is kept, each a short text, and what is written reads back the same.
#include <cstdint>
#include <exception>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/store/StoreHistoryParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  Attributes::AttrPtr<Attributes::Attr> section;
  try {
    section =
        Attributes::JsonAttrParser().ParseString(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  StoreHistoryParser parser;
  auto history = parser.Deserialize(section);
  FuzzCheck(history->GrantedTransactions().size() <= StoreHistory::MaxTransactions,
            "too many transactions kept");
  for (const auto& id : history->GrantedTransactions())
    FuzzCheck(!id.empty() && id.size() <= 128, "a transaction id past its bound was kept");
  auto again = parser.Deserialize(parser.Serialize(*history));
  FuzzCheck(again->GrantedTransactions() == history->GrantedTransactions(),
            "the transactions do not read back");
  return 0;
}
