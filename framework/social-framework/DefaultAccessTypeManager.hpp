#pragma once
#include "framework/social-framework/IAccessTypeManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// Open (join at once), Private (apply) and Closed.
class DefaultAccessTypeManager : public Engyn::Object, public IAccessTypeManager {
 public:
  enum class AccessType : int32_t { Open = 0, Private = 1, Closed = 2 };

  int32_t DefaultAccessType() const override { return static_cast<int32_t>(AccessType::Open); }
  bool Exists(int32_t accessType) const override { return accessType >= 0 && accessType <= 2; }
  // Both throw InvalidAccessTypeException for a value that is none of the three.
  bool IsPublic(int32_t accessType) const override;
  bool AcceptsCandidates(int32_t accessType) const override;
};

}  // namespace Lanternfold::Social
