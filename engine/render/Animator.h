#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Boolean parameters that drive an object's animation; the renderer reads them with the time
// since each last changed.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  float SecondsSinceChange(std::string_view name) const;

 protected:
  void Update(float deltaTime) override;

 private:
  struct Parameter {
    std::string name;
    bool value = false;
    float sinceChange = 0.0f;
  };
  std::vector<Parameter> parameters_;
};

}  // namespace engine
