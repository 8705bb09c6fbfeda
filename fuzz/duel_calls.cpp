// The local back end's duel service over any list of calls from three joined players
// ([{"c": connection 1-3 (4: the third goes, 5: it joins again), "p": procedure, "k": {keyword arguments},
// "t": milliseconds later}, ...]): every call gets one answer to its caller, every frame is JSON, and the
// caps hold.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/tests/peer/DuelService.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"

namespace {

using namespace Lanternfold::Attributes;
using ConnectionTests::DuelService;

constexpr const char* kLevels = R"({"1": {"data": {"letters": ["C", "A", "T", "O", "P"],
    "board": [["C", "A", "T"], ["", "", "O"], ["", "", "P"]]}}})";

void CheckFrames(const std::vector<DuelService::Outgoing>& frames) {
  for (const auto& frame : frames) {
    AttrPtr<Attr> parsed;
    try {
      parsed = JsonAttrParser().ParseString(frame.text);
    } catch (const Engyn::SerializationError&) {
    }
    FuzzCheck(parsed && (frame.event ? parsed->IsDic() : parsed->IsList()),
              "a frame is not JSON of its kind");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AttrPtr<Attr> root = ParseFuzzJson(data, size);
  if (!root || !root->IsList()) return 0;
  ConnectionTests::DuelServiceOptions options;
  options.Levels = {{"en", kLevels}};
  options.VirtualOpponent = true;
  options.MaxMatches = 2;
  options.MaxUsers = 2;
  options.MaxRequests = 2;
  DuelService service(options);
  auto now = std::chrono::steady_clock::time_point{};
  for (int connection = 1; connection <= 3; ++connection)
    service.Joined(connection, static_cast<uint64_t>(connection * 11), now);
  const AttrPtr<AttrList> calls = root->AsList();
  int count = 0;
  for (const AttrPtr<Attr>& item : *calls) {
    if (++count > 256) break;
    if (!item || !item->IsDic()) continue;
    const AttrPtr<AttrDic> call = item->AsDic();
    const AttrPtr<Attr> c = call->Get("c");
    const AttrPtr<Attr> p = call->Get("p");
    const AttrPtr<Attr> k = call->Get("k");
    const AttrPtr<Attr> t = call->Get("t");
    if (t && t->IsValue())
      now += std::chrono::milliseconds(std::clamp<int64_t>(t->AsValue()->ToLong(), 0, 100000));
    CheckFrames(service.Advance(now));
    if (!c || !c->IsValue() || !p || !p->IsValue()) continue;
    const int connection = static_cast<int>(std::clamp<int64_t>(c->AsValue()->ToLong(), 0, 5));
    if (connection == 4) {
      CheckFrames(service.Gone(3, now));
      continue;
    }
    // The third player back on its connection (once gone, its record may have been dropped).
    if (connection == 5) {
      CheckFrames(service.Joined(3, 33, now));
      continue;
    }
    const auto frames = service.Call(connection, "1", p->AsValue()->ToString(),
                                     k && k->IsDic() ? k->AsDic() : MakeAttr<AttrDic>(), now);
    CheckFrames(frames);
    int answers = 0;
    for (const auto& frame : frames)
      if (!frame.event && frame.connection == connection) ++answers;
    FuzzCheck(answers == 1, "a call is not answered once");
    FuzzCheck(service.Matches() <= options.MaxMatches, "more matches than the cap");
    FuzzCheck(service.Waiting() <= options.MaxUsers, "more players waiting than the cap");
  }
  return 0;
}
