#include <gtest/gtest.h>

#include "engine/harness/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() {
    RuntimeOptions options;
    options.clock = std::make_unique<FakeClock>(1000);
    runtime = std::make_unique<Runtime>(std::move(options));
    Canvas* canvas = CreateCanvas(runtime->GetScene(), "UI");
    GameObject* button = CreateUiObject(runtime->GetScene(), "Go", &canvas->Owner().GetTransform());
    button->AddComponent<Image>();
    button->AddComponent<Button>()->AddListener([this] { ++clicks; });
    harness = std::make_unique<Harness>(*runtime);
  }
  Status Run(const std::string& text) {
    ScriptHooks hooks;
    hooks.dumpState = [this] { return nlohmann::json{{"frame", runtime->GetServices().time.frameCount}}; };
    hooks.print = [this](const nlohmann::json& j) { dumps.push_back(j); };
    return RunScript(*harness, text, "play.jsonl", hooks);
  }
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<Harness> harness;
  int clicks = 0;
  std::vector<nlohmann::json> dumps;
};

TEST_F(ScriptTest, StepsDriveFramesTapsAndTheClock) {
  Status s = Run(
      "# a comment\n"
      "{\"frames\": 3}\n"
      "\n"
      "{\"wait\": 0.5}\n"
      "{\"tap\": \"UI/Go\"}\n"
      "{\"drag\": [[360, 640], [360, 680]], \"frames\": 4}\n"
      "{\"clock\": 2}\n"
      "{\"key\": \"R\"}\n"
      "{\"dump\": true}\r\n");
  ASSERT_TRUE(s.ok()) << s.message();
  EXPECT_EQ(runtime->Clock().NowTicks(), 1000 + 2 * Ticks::PER_MINUTE);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["frame"], 3 + 30 + 2 + 6 + 2) << "the drag runs down, 4 moves and up";
  EXPECT_EQ(clicks, 2) << "a drag that starts and ends on a button clicks it";
}

TEST_F(ScriptTest, ABadLineStopsWithItsNumber) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"{\"frames\": 1}\n{\"jump\": 2}\n", "play.jsonl:2: unknown step \"jump\""},
      {"{\"frames\": -1}\n", "play.jsonl:1: \"frames\" needs a whole number, not negative"},
      {"not json\n", "play.jsonl:1: not valid JSON"},
      {"{\"tap\": \"UI/Missing\"}\n", "play.jsonl:1: no object at \"UI/Missing\""},
      {"{\"key\": \"F13\"}\n", "play.jsonl:1: \"key\" needs a key name (A-Z, SPACE, ESCAPE, ENTER)"},
  };
  for (const Case& c : cases) {
    Status s = Run(c.script);
    ASSERT_FALSE(s.ok()) << c.script;
    EXPECT_EQ(s.message(), c.message);
  }
}

}  // namespace
}  // namespace engine
