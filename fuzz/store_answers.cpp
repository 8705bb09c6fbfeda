// The back end's store answers over any input: the first byte picks the reader (purchase,
// pending transactions, receipt check), the rest is the answer's JSON. Nothing throws; a purchase
// read has a transaction id and a receipt of their forms, for the product asked about.
#include <cstdint>
#include <exception>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/purchase/StoreAnswers.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  using Purchase::StoreAnswers;
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  Attributes::AttrPtr<Attributes::Attr> answer;
  try {
    answer = Attributes::JsonAttrParser().ParseString(body);
  } catch (const std::exception&) {
    return 0;
  }
  auto sound = [](const Purchase::PurchaseRecord& r) {
    return StoreAnswers::IsId(r.TransactionId) && StoreAnswers::IsReceipt(r.Receipt) &&
           StoreAnswers::IsId(r.ProductId);
  };
  switch (data[0] % 3) {
    case 0:
      if (auto r = StoreAnswers::ReadPurchase(answer, "mg.pack.small")) {
        FuzzCheck(sound(*r), "a purchase of the wrong form was read");
        FuzzCheck(r->ProductId == "mg.pack.small", "the purchase names another product");
      }
      break;
    case 1:
      if (auto list = StoreAnswers::ReadPending(answer)) {
        FuzzCheck(list->size() <= StoreAnswers::MaxPending, "too many pending transactions kept");
        for (const auto& r : *list) FuzzCheck(sound(r), "a pending transaction of the wrong form was read");
      }
      break;
    default:
      (void)StoreAnswers::ReadVerdict(answer);
  }
  return 0;
}
