#pragma once

#include <vector>

namespace game {

// The entries of one product still to hand out during generation (productID -1: the empty
// places' pool). Entries are always taken from the front.
struct ProductPool {
  int productID = 0;
  std::vector<int> productList;

  bool IsEmpty() const { return productList.empty(); }
  // Takes the first entry; the pool must not be empty.
  int Take() {
    const int entry = productList.front();
    productList.erase(productList.begin());
    return entry;
  }
};

}  // namespace game
