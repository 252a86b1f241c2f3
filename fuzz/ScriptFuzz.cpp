// The harness script reader on any text, driving a small runtime: an interface with a button,
// a fake clock, and a state dump printed as the command line prints it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/harness/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::RuntimeOptions options;
  options.clock = std::make_unique<engine::FakeClock>(1000);
  engine::Runtime runtime(std::move(options));
  engine::Canvas* canvas = engine::CreateCanvas(runtime.GetScene(), "UI");
  engine::GameObject* button =
      engine::CreateUiObject(runtime.GetScene(), "Go", &canvas->Owner().GetTransform());
  button->AddComponent<engine::Image>();
  int clicks = 0;
  button->AddComponent<engine::Button>()->AddListener([&clicks] { ++clicks; });
  engine::Harness harness(runtime);

  engine::ScriptHooks hooks;
  hooks.dumpState = [&] {
    return nlohmann::json{{"frame", runtime.GetServices().time.frameCount}, {"clicks", clicks}};
  };
  std::string printed;
  hooks.print = [&](const nlohmann::json& state) { printed += state.dump() + "\n"; };
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Status status = engine::RunScript(harness, text, "fuzz.jsonl", hooks);
  if (!status && status.message().rfind("fuzz.jsonl:", 0) != 0) {
    fuzz::Fail("a script error without its line: " + status.message());
  }
  return 0;
}
