#pragma once
#include <string>

// A product of the platform store.
struct Product {
  // The store product id.
  std::string Id;
};
