// The login answer reader over any bytes: "login_data", "game_data" and "generic_data" in any
// order, read as a token stream. The first byte picks one or two recording game-data handlers and
// whether the generic data is built into a tree; the rest is the body. A failed answer stores no
// identity; every handler sees exactly one whole value.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/login/LoginService.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using namespace Lanternfold;
using Attributes::StreamToken;

// Reads the whole value it is given, checking its tokens balance.
Login::GameDataParseResult Record(Attributes::IStreamReader& reader) {
  int depth = 0;
  do {
    const StreamToken t = reader.Token();
    if (t == StreamToken::ObjectStart || t == StreamToken::ArrayStart) ++depth;
    if (t == StreamToken::ObjectEnd || t == StreamToken::ArrayEnd) --depth;
    FuzzCheck(depth >= 0, "a handler was shown tokens past its value");
    if (depth == 0) break;
  } while (reader.Read());
  return Login::GameDataParseResult::Success;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  std::vector<uint8_t> body(data + 1, data + size);

  Login::LoginService service;
  service.Users = std::make_shared<Login::UserService>(nullptr);
  service.Users->SetUserId(7);
  const int handlers = (mode & 1) ? 2 : 1;
  int calls = 0;
  for (int i = 0; i < handlers; ++i)
    service.NewGameDataStream().Add(&calls + i, [&calls](Attributes::IStreamReader& reader) {
      ++calls;
      return Record(reader);
    });
  if (mode & 2) service.NewGenericData() += [](const Attributes::AttrPtr<Attributes::Attr>&) {};

  Login::ErrorType type = Login::ErrorType::UserParse;
  std::optional<Base::Error> err;
  try {
    Attributes::JsonStreamReader reader(std::move(body));
    err = service.ReadNewLocalUser(reader, type);
  } catch (const std::exception&) {
    err = Base::Error("threw");
  }
  if (!Base::Error::IsNullOrEmpty(err))
    FuzzCheck(service.Users->UserId() == 7, "a failed answer changed the stored identity");
  FuzzCheck(calls % handlers == 0, "the game-data handlers were not all told");
  return 0;
}
