/*
 * Compares, hashes and prints message metadata. All of it reads the optional ClientIds list, which
 * may be none, and leaves MessageLength out.
 */
#include "framework/connection/NetworkMessageData.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Network {

bool NetworkMessageData::HasClientId(uint8_t id) const {
  // Without a list the answer is false, although a server's message without one goes to every
  // client.
  return ClientIds && std::find(ClientIds->begin(), ClientIds->end(), id) != ClientIds->end();
}

int32_t NetworkMessageData::GetHashCode() const {
  using Utils::CryptographyUtils;
  int32_t hash = MessageType;
  hash = CryptographyUtils::HashCombine(hash, Unreliable ? 1 : 0);
  if (ClientIds)
    for (uint8_t id : *ClientIds) hash = CryptographyUtils::HashCombine(hash, id);
  return hash;
}

std::string NetworkMessageData::ToString() const {
  // A list that is none or empty adds nothing: the default data gives "[NetworkMessageData
  // MessageType=0 Unreliable=False]".
  std::string text = Utils::Format("[NetworkMessageData MessageType={0} Unreliable={1}",
                                   static_cast<int32_t>(MessageType), Engyn::BoolText(Unreliable));
  if (ClientIds)
    for (size_t i = 0; i < ClientIds->size(); ++i)
      text +=
          Utils::Format(" ClientId{0}={1}", static_cast<int32_t>(i), static_cast<int32_t>((*ClientIds)[i]));
  text += "]";
  return text;
}

bool operator==(const NetworkMessageData& a, const NetworkMessageData& b) {
  if (a.MessageType != b.MessageType || a.Unreliable != b.Unreliable) return false;
  if (!a.ClientIds || !b.ClientIds) return true;
  // Order counts: {4, 7} and {7, 4} differ.
  return *a.ClientIds == *b.ClientIds;
}

}  // namespace Lanternfold::Network
