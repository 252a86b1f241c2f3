#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game {

// The loading bar over the first screen at application start. It fills on frame time alone
// and then deactivates its object, so it takes no input after it has closed.
class OpenLoading : public engine::Component {
 public:
  // Set when the scene is built.
  engine::Handle<engine::Image> loadingBar;
  float timeLoading = 1.5f;

  float ElapsedTime() const { return elapsedTime_; }
  void CloseLoading();

 protected:
  void Start() override { elapsedTime_ = 0.0f; }
  void Update(float deltaTime) override;

 private:
  float elapsedTime_ = 0.0f;
};

}  // namespace game
