#pragma once
#include <concepts>
#include <memory>

#include "framework/io/INetworkShareable.hpp"
#include "framework/io/IReadParser.hpp"

namespace Lanternfold::IO {

// A new T made without arguments, then its Deserialize.
template <class T>
requires std::derived_from<T, INetworkShareable> && std::default_initializable<T>
class NetworkShareableParser final : public IReadParser<std::shared_ptr<T>> {
 public:
  [[nodiscard]] std::shared_ptr<T> Parse(IReader& reader) override {
    auto obj = std::make_shared<T>();
    obj->Deserialize(reader);
    return obj;
  }
};

}  // namespace Lanternfold::IO
