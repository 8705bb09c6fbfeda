// A friend-mapping answer: the first byte picks how many mappings the block had (so the bound of
// records), the rest is the body. Nothing throws; an accepted answer holds at most twice the
// block's records, each a user with an id and its texts within bounds; a refused one adds nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/login/LinkingService.hpp"
#include "framework/network/User.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Login;
  if (size == 0) return 0;
  const size_t maxRecords = (static_cast<size_t>(data[0]) + 1) * 2;
  const std::optional<std::vector<uint8_t>> body(std::vector<uint8_t>(data + 1, data + size));
  std::vector<std::shared_ptr<User>> users;
  auto err = LinkingService::ReadUsers(body, maxRecords, users);
  if (err) {
    FuzzCheck(err->HasError(), "a refusal without a message");
    FuzzCheck(users.empty(), "a refused answer added users");
    return 0;
  }
  FuzzCheck(users.size() <= maxRecords, "more records than the bound");
  for (const auto& user : users) {
    FuzzCheck(user && user->Id != 0, "a user without an id");
    for (const auto& link : user->Links)
      FuzzCheck(link.Id.size() <= LinkingService::MaxRecordText, "an unbounded link id");
  }
  return 0;
}
