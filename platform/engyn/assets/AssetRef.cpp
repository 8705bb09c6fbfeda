/*
 * Turns a resource path into the first candidate object that the accept callback approves.
 * Failures leave here as a SerializationError that begins with the place the reference was read.
 */
#include "platform/engyn/assets/AssetRef.hpp"

#include <exception>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Engyn {

std::shared_ptr<EngineObject> detail::ResolveResourceRef(const std::string& path, const std::string& where,
                                                         const TypeInfo& want, Resources::Accept accept) {
  // Said as the template's read says it for an eager reference.
  const std::string ref = "\"" + LoggedText("res:" + path) + "\"";
  std::vector<std::shared_ptr<EngineObject>> candidates;
  try {
    candidates = ResourceCandidates(path);
  } catch (const std::exception& e) {
    throw SerializationError(where + ": reference " + ref + " could not be loaded: " + e.what());
  }
  for (const auto& c : candidates)
    if (accept(c.get())) return c;
  // No candidates at all reads as an unknown reference; candidates that were all turned down read
  // as a type mismatch naming the wanted type.
  throw SerializationError(
      where + ": " + (candidates.empty() ? "unknown reference " + ref : ref + " is not a " + want.Name()));
}

}  // namespace Engyn
