// The local back end's tournament over any bytes: the first line is a score command's arguments,
// the rest the tournament fixture. A fixture is taken or refused with std::invalid_argument; a
// taken one gives a JSON entry with its id. The command is answered in its packet, and either
// stores exactly the score it carried or, answered with an error, leaves the stored score as it
// was; the ranking is a JSON object that places the player.
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/network/tests/backend/TournamentService.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Network::Testing::AccountStore;
using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::Network::Testing::PacketRoute;
using Lanternfold::Network::Testing::TournamentFixture;
using Lanternfold::Network::Testing::TournamentService;

AttrPtr<Attr> Json(const std::string& text) {
  try {
    return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return {};
  }
}

// One back end and accounts file for the run.
struct World {
  World()
      : folder(std::filesystem::temp_directory_path() /
               ("mg_fuzz_tournament_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    accounts = std::make_unique<AccountStore>(folder / AccountStore::FileName);
    packets = std::make_unique<PacketRoute>(backend, *accounts);
  }
  ~World() {
    backend.Stop();
    packets.reset();
    accounts.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  const std::filesystem::path folder;
  LocalBackend backend;
  std::unique_ptr<AccountStore> accounts;
  std::unique_ptr<PacketRoute> packets;
  int64_t pid = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t newline = bytes.find('\n');
  const std::string args(bytes.substr(0, newline));
  const std::string text(newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1));
  std::optional<TournamentFixture> fixture;
  try {
    fixture = TournamentFixture::Parse(text, 1'800'000'000);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  AttrPtr<Attr> entry = Json(fixture->entry);
  FuzzCheck(entry && entry->IsDic() && entry->AsDic()->GetValue("id")->ToString() == fixture->id,
            "the entry is not a JSON object with the tournament's id");
  FuzzCheck(fixture->start < fixture->end, "the tournament ends before it starts");

  static World world;
  TournamentService service(world.backend, *world.packets, *world.accounts, *fixture);
  const std::string user = "7";
  const std::optional<int64_t> before = service.Score(user);
  // One value, whatever the line holds, so the packet carries this one command only.
  AttrPtr<Attr> sent = Json(args);
  const std::string value = sent ? Lanternfold::Attributes::JsonAttrSerializer().SerializeString(sent)
                                 : LocalBackend::JsonQuoted(args);
  BackendRequest request;
  request.userId = user;
  request.queryParams[LocalBackend::SessionIdParam] = "s";
  const std::string body = R"({"pid":)" + std::to_string(++world.pid) +
                           R"(,"commands":[{"cid":"c1","cmd":"tournament.score.update","args":)" + args +
                           "}]}";
  request.body.assign(body.begin(), body.end());
  const auto answer = world.packets->Answer(request);
  const std::optional<int64_t> after = service.Score(user);
  if (answer.status == 200) {
    AttrPtr<Attr> root = Json(answer.body);
    FuzzCheck(root && root->IsDic(), "the packet's answer is not a JSON object");
    auto response =
        root->AsDic()->Get("packets")->AsDic()->Get(std::to_string(world.pid))->AsDic()->Get("commands");
    const bool refused =
        response && response->IsDic() &&
        response->AsDic()->Get("c1")->AsDic()->Get("response")->AsDic()->ContainsKey("error");
    if (refused) {
      FuzzCheck(after == before, "a refused score changed the stored one");
    } else {
      FuzzCheck(sent && sent->IsDic() && after && *after == sent->AsDic()->GetValue("score")->ToLong(),
                "a taken score is not the one sent");
    }
  } else {
    FuzzCheck(after == before, "a packet refused whole changed the stored score");
  }
  AttrPtr<Attr> ranking = Json(service.Ranking(user));
  FuzzCheck(ranking && ranking->IsDic(), "the ranking is not a JSON object");
  const int32_t position = ranking->AsDic()->Get("user")->AsDic()->GetValue("position")->ToInt();
  FuzzCheck(position >= 1, "the asking player has no place");
  return 0;
}
