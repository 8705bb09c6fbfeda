/*
 * Plays a store whose four commands arrive through the PacketRoute and whose transactions live in
 * the AccountStore. A purchase creates a transaction with a random receipt, pending lists it
 * again, verify checks the receipt against it, and finish closes it. All four share one Answer,
 * which picks the branch by the command's name. The set of products is fixed at construction, so
 * it is read without a lock.
 */
#include "framework/network/tests/backend/StoreRoute.hpp"

#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>
#include <random>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

using Attributes::AttrDic;
using Attributes::MakeAttr;

namespace {
// Every name here needs its own branch in StoreRoute::Answer; a name without one would be answered
// with an empty dictionary.
constexpr const char* Names[] = {"store.purchase", "store.pending", "store.verify", "store.finish"};

// 128 random bits as 32 hexadecimal digits.
std::string RandomHex() {
  // One device per thread, so concurrent calls share no state and need no lock.
  static thread_local std::random_device device;
  static constexpr char Digits[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 4; ++i) {
    uint32_t word = device();
    // Takes the lowest four bits first, so the word 0x1234abcd comes out as "dcba4321". Four words
    // of eight digits make the 32.
    for (int j = 0; j < 8; ++j, word >>= 4) out += Digits[word & 0xf];
  }
  return out;
}

std::string Refused(const std::string& why) {
  return R"({"error":)" + LocalBackend::JsonQuoted(why) + "}";
}

// Equal texts, compared without stopping at the first difference.
bool SameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Each differing byte leaves bits in diff that later bytes cannot clear: 'a' ^ 'b' is 3, so diff
  // ends nonzero.
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}
}  // namespace

// The responders capture this, so the store must outlive its use by the packet route.
StoreRoute::StoreRoute(PacketRoute& packets, AccountStore& accounts, std::set<std::string> products)
    : _accounts(accounts), _products(std::move(products)) {
  for (const char* name : Names)
    packets.SetResponder(name, [this](const std::string& userId, const std::string& command) {
      return Answer(userId, command);
    });
}

std::set<std::string> StoreRoute::ReadProductIds(const std::filesystem::path& file) {
  std::set<std::string> ids;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    auto root = Attributes::JsonAttrParser().ParseString(text);
    if (!root || !root->IsDic()) return ids;
    for (const auto& row : *root->AsDic()->Get("products")->AsList())
      if (row && row->IsDic()) ids.insert(row->AsDic()->GetValue("id")->ToString());
  } catch (const std::exception&) {
  }
  ids.erase("");
  return ids;
}

std::string StoreRoute::Answer(const std::string& userId, const std::string& command) {
  auto cmd = Attributes::JsonAttrParser().ParseString(command)->AsDic();
  const std::string name = cmd->GetValue("cmd")->ToString();
  auto args = cmd->Get("args")->AsDic();
  auto answer = MakeAttr<AttrDic>();
  if (name == "store.purchase") {
    const std::string product = args->GetValue("product_id")->ToString();
    // Checked before anything is created, so a refused purchase leaves no transaction behind.
    if (!_products.count(product)) return Refused("unknown product");
    StoreTransaction t;
    // The id and the receipt come from separate random draws, so knowing an id, "t-" and 16
    // digits, tells nothing about the receipt.
    t.id = "t-" + RandomHex().substr(0, 16);
    t.player = userId;
    t.product = product;
    t.receipt = RandomHex();
    t.ts =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    _accounts.AddTransaction(t);
    answer->SetValue("transaction_id", t.id);
    answer->SetValue("receipt", t.receipt);
    answer->SetValue("ts", t.ts);
  } else if (name == "store.pending") {
    auto list = MakeAttr<Attributes::AttrList>();
    for (const auto& t : _accounts.PendingTransactions(userId)) {
      auto row = MakeAttr<AttrDic>();
      row->SetValue("transaction_id", t.id);
      row->SetValue("product_id", t.product);
      // The receipt is sent again, so a player who lost the answer to a purchase can still verify
      // it.
      row->SetValue("receipt", t.receipt);
      row->SetValue("ts", t.ts);
      list->Add(row);
    }
    answer->Set("transactions", list);
  } else if (name == "store.verify") {
    auto t = _accounts.FindTransaction(args->GetValue("transaction_id")->ToString());
    // The null test must come first, as the rest reads through t. An unknown transaction, another
    // player's and a wrong receipt all give the same answer.
    const bool valid = t && t->player == userId && t->product == args->GetValue("product_id")->ToString() &&
                       SameSecret(t->receipt, args->GetValue("receipt")->ToString());
    answer->SetValue("valid", valid);
    // The finished state shows only with a valid receipt; a finished transaction asked with a
    // wrong one reads valid false, "pending".
    answer->SetValue("state", valid && t->finished ? "finished" : "pending");
  } else if (name == "store.finish") {
    _accounts.FinishTransaction(userId, args->GetValue("transaction_id")->ToString());
  }
  return Attributes::JsonAttrSerializer().SerializeString(answer);
}

}  // namespace Lanternfold::Network::Testing
