// The local back end's friends service over any list of calls from three users
// ([{"u": user 1-3, "p": procedure, "k": {keyword arguments}}, ...]) with a fourth joined: every
// call gets one RESULT or ERROR frame, a block list changes only on a RESULT, and the caps hold.
#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/tests/peer/FriendsService.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Attributes;
using ConnectionTests::FriendsService;

// The frame's message code: 50 (RESULT) or 8 (ERROR); 0 when it is neither or no JSON list.
int64_t CodeOf(const std::string& frame) {
  AttrPtr<Attr> parsed;
  try {
    parsed = JsonAttrParser().ParseString(frame);
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  if (!parsed || !parsed->IsList() || parsed->AsList()->Count() < 2) return 0;
  const AttrPtr<Attr> code = parsed->AsList()->Get(0);
  return code && code->IsValue() ? code->AsValue()->ToLong() : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AttrPtr<Attr> root = ParseFuzzJson(data, size);
  if (!root || !root->IsList()) return 0;
  ConnectionTests::FriendsServiceOptions options;
  options.Online = {2};
  options.MaxBlocked = 3;
  options.MaxStatusIds = 4;
  FriendsService service(options);
  auto joined = [](uint64_t id) { return id == 44; };
  int count = 0;
  for (const AttrPtr<Attr>& item : *root->AsList()) {
    if (++count > 256) break;
    if (!item || !item->IsDic()) continue;
    const AttrPtr<AttrDic> call = item->AsDic();
    const AttrPtr<Attr> u = call->Get("u");
    const AttrPtr<Attr> p = call->Get("p");
    const AttrPtr<Attr> k = call->Get("k");
    if (!u || !u->IsValue() || !p || !p->IsValue()) continue;
    const auto user = static_cast<uint64_t>(std::clamp<int64_t>(u->AsValue()->ToLong(), 1, 3));
    const std::string procedure = p->AsValue()->ToString();
    const auto& known = FriendsService::Procedures();
    if (std::find(known.begin(), known.end(), procedure) == known.end()) continue;
    const auto before = service.BlockedBy(user);
    const FriendsService::Answer answer =
        service.Call(user, "1", procedure, k && k->IsDic() ? k->AsDic() : nullptr, joined);
    const int64_t code = CodeOf(answer.frame);
    FuzzCheck(code == 50 || code == 8, "a call is not answered by a RESULT or an ERROR");
    FuzzCheck(code == 50 || service.BlockedBy(user) == before, "a refused call changed the block list");
    FuzzCheck(!answer.change || code == 50, "a change told for a refused call");
    FuzzCheck(service.BlockedBy(user).size() <= options.MaxBlocked, "a block list over the cap");
  }
  return 0;
}
