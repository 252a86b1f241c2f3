/*
 * Plays the clear flash once on the running game's own object and samples its scale, alpha and
 * tilt after 15, 30 and 51 frames, which is 0.25, 0.5 and 0.85 s at 60 frames a second. Flash()
 * and Sprite() look the object up through the game manager, so a test has to call Start before it
 * uses either.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/data/Sprites.h"
#include "game/gameplay/ClearVfx.h"
#include "game/managers/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

class ClearVfxTest : public testsupport::GameFixture {
 protected:
  game::ClearVfx& Flash() { return *app->Manager().clearVfx; }
  engine::SpriteRenderer& Sprite() {
    return *Flash().Owner().GetComponent<engine::SpriteRenderer>();
  }
  bool OneOfTheFlashes(const std::string& sprite) {
    for (const char* name : game::Sprites::CLEAR_FLASHES) {
      if (sprite == name) return true;
    }
    return false;
  }
};

TEST_F(ClearVfxTest, StartsHiddenAndPlaysGrowTurnAndFadeIn0_85s) {
  Start(3);
  game::ClearVfx& flash = Flash();
  EXPECT_EQ(Sprite().color, glm::vec4(1, 1, 1, 0));
  EXPECT_TRUE(OneOfTheFlashes(Sprite().sprite));
  EXPECT_EQ(flash.GetTransform().LocalScale(), glm::vec3(-1, 1, 1)) << "drawn mirrored";

  flash.PlayClearEffect();
  EXPECT_EQ(Sprite().color.a, 1.0f);
  EXPECT_NEAR(flash.GetTransform().EulerAngles().z, 5.0f, 1e-3f);
  struct Moment {
    int frames;  // at 60 frames a second, counted from the play
    float scale, alpha, tilt;
  } moments[] = {{15, 1.5f, 1.0f, 5.0f},     // grown
                 {30, 1.5f, 1.0f, 5.0f},     // held
                 {51, 1.0f, 0.0f, -20.0f}};  // faded, turned, and reset to its start scale
  int at = 0;
  for (const Moment& m : moments) {
    // The frames in the table count from the play, so only the difference is advanced: 15, then
    // 15, then 21.
    harness->Advance(m.frames - at);
    at = m.frames;
    EXPECT_NEAR(flash.GetTransform().LocalScale().x, -m.scale, 1e-4f) << m.frames;
    EXPECT_NEAR(flash.GetTransform().LocalScale().y, m.scale, 1e-4f) << m.frames;
    EXPECT_NEAR(Sprite().color.a, m.alpha, 1e-4f) << m.frames;
    float z = flash.GetTransform().EulerAngles().z;
    // An angle read back as 340 is the same tilt as -20, so the upper half turn is folded to
    // negative values.
    if (z > 180.0f) z -= 360.0f;
    EXPECT_NEAR(z, m.tilt, 1e-2f) << m.frames;
  }
  EXPECT_TRUE(OneOfTheFlashes(Sprite().sprite));
}

}  // namespace
