#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

// How one product looks: the goods template and its mesh are made from this. Two products
// never differ by colour alone: each has its own shape and printed mark.
struct GoodsDefinition {
  int id = 0;
  std::string name;
  std::string shape;  // box, can, bottle, jar, carton, fruit, cup, tube, bag, cone
  glm::vec3 color{1.0f};
  glm::vec3 accent{1.0f};
  std::string mark;  // the symbol printed on the front
  glm::vec3 size{0.8f, 1.0f, 0.8f};
  bool meshOnRoot = false;  // the template carries its mesh on the root instead of a child
};

struct GoodsCatalog {
  std::vector<GoodsDefinition> goods;
  const GoodsDefinition* Find(int id) const;
};

const std::vector<std::string>& GoodsShapes();
const std::vector<std::string>& GoodsMarks();

}  // namespace game
