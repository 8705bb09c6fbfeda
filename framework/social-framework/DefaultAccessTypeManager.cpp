/*
 * Answers for an access type number whether anyone may join at once or must apply: 0 is public, 1
 * takes candidates and 2 is neither.
 */
#include "framework/social-framework/DefaultAccessTypeManager.hpp"

#include "framework/base/Format.hpp"

namespace Lanternfold::Social {

InvalidAccessTypeException::InvalidAccessTypeException(int32_t accessType)
    : Exception(Utils::Format("Invalid access type {0}", accessType)), _accessType(accessType) {}

bool DefaultAccessTypeManager::IsPublic(int32_t accessType) const {
  // Checked first, so an unknown number such as 3 throws instead of passing for a type that is not
  // public.
  if (!Exists(accessType)) throw InvalidAccessTypeException(accessType);
  return accessType == static_cast<int32_t>(AccessType::Open);
}

bool DefaultAccessTypeManager::AcceptsCandidates(int32_t accessType) const {
  if (!Exists(accessType)) throw InvalidAccessTypeException(accessType);
  return accessType == static_cast<int32_t>(AccessType::Private);
}

}  // namespace Lanternfold::Social
