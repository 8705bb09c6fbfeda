#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/purchase/IReceiptValidator.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Purchase::Testing {

// For tests: answers at once with the verdict set for the transaction (valid and pending by
// default), or keeps the answers until Release when Hold is set; every check is recorded.
class FakeReceiptValidator : public Engyn::Object, public IReceiptValidator {
 public:
  struct Verdict {
    bool valid = true;
    bool finished = false;
  };
  std::map<std::string, Verdict> Verdicts;
  std::vector<PurchaseRecord> Checked;
  bool Hold = false;

  void Validate(const PurchaseRecord& purchase, Done done) override {
    Checked.push_back(purchase);
    if (Hold) {
      _held.emplace_back(purchase.TransactionId, std::move(done));
      return;
    }
    Answer(purchase.TransactionId, done);
  }
  void Release() {
    auto held = std::move(_held);
    _held.clear();
    for (auto& [id, done] : held) Answer(id, done);
  }

 private:
  void Answer(const std::string& id, const Done& done) {
    auto it = Verdicts.find(id);
    const Verdict v = it == Verdicts.end() ? Verdict{} : it->second;
    if (done) done(v.valid, v.finished);
  }
  std::vector<std::pair<std::string, Done>> _held;
};

}  // namespace Lanternfold::Purchase::Testing
