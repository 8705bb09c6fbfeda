/*
 * Declares the interface for asking about an access type and the exception that carries an invalid
 * one as a number.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Social {

class InvalidAccessTypeException : public Engyn::Exception {
 public:
  explicit InvalidAccessTypeException(int32_t accessType);
  // Keeps the number beside a ready-made message, so a handler can read it without parsing the
  // text.
  InvalidAccessTypeException(int32_t accessType, std::string message)
      : Exception(std::move(message)), _accessType(accessType) {}
  int32_t AccessType() const { return _accessType; }

 private:
  int32_t _accessType;
};

// How an alliance may be entered; access types travel as plain ints.
class IAccessTypeManager {
 public:
  virtual ~IAccessTypeManager() = default;
  virtual int32_t DefaultAccessType() const = 0;
  // A plain int can hold a value that is no access type.
  virtual bool Exists(int32_t accessType) const = 0;
  virtual bool IsPublic(int32_t accessType) const = 0;
  virtual bool AcceptsCandidates(int32_t accessType) const = 0;
};

}  // namespace Lanternfold::Social
