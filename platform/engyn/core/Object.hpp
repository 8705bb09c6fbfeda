#pragma once
#include <memory>
#include <string>
#include <utility>

namespace Engyn {

class TypeInfo;

// Root of everything the container or the engine holds.
class Object {
 public:
  virtual ~Object() = default;
  // The run-time type: the most derived class of this object. Takes no lock after the first
  // call for a class.
  const TypeInfo& GetType() const;
  // Full dotted type name unless a class says better.
  virtual std::string ToString() const;
};

// A plain value held where an Object is expected (container bindings of ints, strings...).
template <class T>
class Boxed final : public Object {
 public:
  Boxed() = default;
  explicit Boxed(T value) : Value(std::move(value)) {}
  T Value{};
};

template <class T>
[[nodiscard]] std::shared_ptr<Boxed<T>> Box(T value) {
  return std::make_shared<Boxed<T>>(std::move(value));
}

}  // namespace Engyn
