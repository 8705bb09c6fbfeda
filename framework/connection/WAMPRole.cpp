#include "framework/connection/WAMPRole.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/connection/WAMPConnection.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::WAMP {

using namespace Attributes;

bool WAMPRole::IsAbsent(const AttrPtr<Attr>& node) {
  return !node || (node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::EMPTY);
}

bool WAMPRole::IsPresentValue(const AttrPtr<Attr>& node) {
  return node && node->IsValue() && !IsAbsent(node);
}

std::string WAMPRole::TextOf(const AttrPtr<Attr>& node) {
  if (!node) return {};
  return node->IsValue() ? node->AsValue()->ToString() : node->ToString();
}

int64_t WAMPRole::TakeRequestId(const AttrPtr<AttrList>& data) {
  const int64_t id = _connection.GetAndIncrementRequestId();
  data->SetValue(1, id);
  return id;
}

void WAMPRole::ThrowDuplicate(int64_t id) {
  throw Engyn::ArgumentError(Utils::Format("Request id {0} is already pending", id));
}

}  // namespace Lanternfold::WAMP
