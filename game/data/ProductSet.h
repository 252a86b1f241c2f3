/*
 * Holds the product sets, which levels choose by ID or position.
 */
#pragma once

#include <vector>

namespace game {

struct ProductItem {
  int ID = 0;
  std::vector<int> productList;
};

struct ProductSet {
  std::vector<ProductItem> productSetList;
};

}  // namespace game
