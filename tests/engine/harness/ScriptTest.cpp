/*
 * Runs line-by-line JSON scripts against a real Runtime with a fake clock and one button, then
 * compares frames, clicks, clock and error messages. Run hands the text to RunScript and returns
 * its Status, whose message starts with the script name and line number. The error tests also
 * check that a refused step leaves the frame count alone. A recorded session is itself a script,
 * so it is replayed through the same path. The last fixture covers reading script files from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/harness/Script.h"
#include "engine/harness/SessionRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

// Members are destroyed in reverse order, so `harness` goes before the `runtime` it was built on.
// Build keeps the same order when it replaces them.
class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() { Build(); }
  // The runtime with its one button, anew.
  void Build() {
    harness.reset();
    runtime.reset();
    clicks = 0;
    RuntimeOptions options;
    // The wall clock starts at 1000 ticks, the value the clock expectations are based on.
    options.clock = std::make_unique<FakeClock>(1000);
    runtime = std::make_unique<Runtime>(std::move(options));
    Canvas* canvas = CreateCanvas(runtime->GetScene(), "UI");
    GameObject* button = CreateUiObject(runtime->GetScene(), "Go", &canvas->Owner().GetTransform());
    button->AddComponent<Image>();
    button->AddComponent<Button>()->AddListener([this] { ++clicks; });
    harness = std::make_unique<Harness>(*runtime);
  }
  // "play.jsonl" is only the name put in front of messages; the script comes from `text`. The dump
  // hooks report the frame count and collect the output in `dumps`, which Build does not clear.
  Status Run(const std::string& text) {
    ScriptHooks hooks;
    hooks.dumpState = [this] {
      return nlohmann::json{{"frame", runtime->GetServices().time.frameCount}};
    };
    hooks.print = [this](const nlohmann::json& j) { dumps.push_back(j); };
    return RunScript(*harness, text, "play.jsonl", hooks);
  }
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<Harness> harness;
  int clicks = 0;
  std::vector<nlohmann::json> dumps;
};

TEST_F(ScriptTest, StepsDriveFramesTapsAndTheClock) {
  // Comments and blank lines are skipped, and the last line ends in \r\n to show that a carriage
  // return is accepted.
  Status s =
      Run("# a comment\n"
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
  // 3 asked for, 30 for half a second, 2 for the tap, 6 for the drag and 2 for the key make 43.
  // The clock step adds none.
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
      {"{\"frames\": -1}\n", "play.jsonl:1: \"frames\" needs a whole number from 0 to 10000000"},
      {"not json\n", "play.jsonl:1: not valid JSON"},
      {"{\"tap\": \"UI/Missing\"}\n", "play.jsonl:1: no object at \"UI/Missing\""},
      {"{\"key\": \"F13\"}\n",
       "play.jsonl:1: \"key\" needs a key name (A-Z, SPACE, ESCAPE, ENTER)"},
  };
  // The cases share one runtime. The first has a valid line before the bad one, so the reported
  // number must be 2.
  for (const Case& c : cases) {
    Status s = Run(c.script);
    ASSERT_FALSE(s.ok()) << c.script;
    EXPECT_EQ(s.message(), c.message);
  }
}

TEST_F(ScriptTest, ARecordingReplaysTheSameFramesInputPausesAndClock) {
  std::string recording;
  int frames = 0;
  double time = 0.0;
  int64_t clock = 0;
  int recordedClicks = 0;
  {
    // The inner scope ends the recorder before Build() replaces the runtime it was attached to.
    SessionRecorder recorder(*runtime, {{"seed", 1}});
    Status s =
        Run("{\"tap\": \"UI/Go\"}\n{\"wait\": 0.2}\n{\"drag\": [[360, 640], [360, 680]], "
            "\"frames\": 3}\n"
            "{\"key\": \"R\"}\n{\"pause\": true}\n{\"clock\": 3}\n{\"resume\": true}\n"
            "{\"frames\": 2}\n{\"clock\": -1}\n");
    ASSERT_TRUE(s.ok()) << s.message();
    // Taken while the recorder is alive, together with the totals that the replay has to
    // reproduce.
    recording = recorder.Text();
    frames = runtime->GetServices().time.frameCount;
    time = runtime->GetServices().time.unscaledTime;
    clock = runtime->Clock().NowTicks();
    recordedClicks = clicks;
  }
  // rfind with position 0 matches only at the start, so this is a prefix test. The keys are in
  // alphabetical order, as nlohmann::json stores them.
  EXPECT_EQ(recording.rfind("{\"session\":{\"clock\":1000,\"seed\":1,\"size\":[", 0), 0u)
      << recording;
  // A fresh runtime sets the frames, the clock and the clicks back, so equal totals can come only
  // from the replay.
  Build();
  Status replayed = Run(recording);
  ASSERT_TRUE(replayed.ok()) << replayed.message();
  EXPECT_EQ(runtime->GetServices().time.frameCount, frames);
  // Compared exactly, not within a tolerance: the replay must add up the very same frame times.
  EXPECT_EQ(runtime->GetServices().time.unscaledTime, time);
  EXPECT_EQ(runtime->Clock().NowTicks(), clock);
  EXPECT_EQ(clicks, recordedClicks);
  // Fixes the number as well, one click from the tap and one from the drag, so that two runs
  // without clicks cannot pass as equal.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptTest, ABadRecordedStepIsABadLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"frame\": -1}", "\"frame\" needs the frame time in seconds (0 to 10)"},
      {"{\"frame\": 0.1, \"repeat\": 0}", "\"repeat\" needs a whole number from 1 to 10000000"},
      {"{\"frame\": 0.1, \"input\": [[\"jump\", 1, 2]]}", "an \"input\" event is"},
      {"{\"frame\": 0.1, \"input\": [[\"keyDown\", \"F13\"]]}", "an \"input\" event is"},
      {"{\"frame\": 0.1, \"size\": [0, 5]}", "\"size\" needs [width, height]"},
      {"{\"clockTicks\": 1.5}", "\"clockTicks\" needs a whole number of ticks"},
      {"{\"clockTicks\": -2000}", "outside the years 1 to 9999"},
  };
  for (const auto& [step, message] : cases) {
    SCOPED_TRACE(step);
    const int frames = runtime->GetServices().time.frameCount;
    Status s = Run(std::string(step) + "\n");
    ASSERT_FALSE(s.ok());
    // The table holds fragments, so they are searched for within the full message.
    EXPECT_NE(s.message().find(message), std::string::npos) << s.message();
    EXPECT_EQ(runtime->GetServices().time.frameCount, frames);
  }
}

// Hostile numbers and types: each is a bad line with its number, and nothing of the step runs.
TEST_F(ScriptTest, NumbersOutOfRangeAreBadLinesNotCrashesOrWraps) {
  struct Case {
    const char* step;
    const char* message;
  };
  const std::string frames = "\"frames\" needs a whole number from 0 to 10000000";
  const std::string dragFrames = "a drag's \"frames\" needs a whole number from 0 to 10000000";
  const std::string wait =
      "\"wait\" needs seconds (a number, not negative, at most 10000000 frames)";
  const std::string clock = "\"clock\" needs minutes from -1000000 to 1000000";
  const std::string point = "\"down\" needs [x, y] (screen pixels)";
  // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; 18446744073709551615 is 2^64 -
  // 1 and would turn into -1 as a signed value. 10000001 and -1000001 lie one past their limits,
  // and the 100 nested brackets exceed the 64 levels allowed.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"frames\": 1e400}", "not valid JSON"},
      {"{\"frames\": 4294967297}", frames},
      {"{\"frames\": 18446744073709551615}", frames},
      {"{\"frames\": 10000001}", frames},
      {"{\"frames\": 2.5}", frames},
      {"{\"frames\": null}", frames},
      {"{\"drag\": [[1, 2], [3, 4]], \"frames\": null}", dragFrames},
      {"{\"drag\": [[1, 2], [3, 4]], \"frames\": \"6\"}", dragFrames},
      {"{\"drag\": [[1, 2], [3, 4]], \"frames\": -1}", dragFrames},
      {"{\"drag\": [[1, 2], [3, 4]], \"frames\": 4294967297}", dragFrames},
      {"{\"wait\": 1e12}", wait},
      {"{\"wait\": 1e300}", wait},
      {"{\"wait\": -0.5}", wait},
      {"{\"wait\": \"1\"}", wait},
      {"{\"clock\": 1e18}", clock},
      {"{\"clock\": -1000001}", clock},
      {"{\"clock\": null}", clock},
      {"{\"down\": [1e300, 5]}", point},
      {"{\"down\": [5, null]}", point},
      {std::string(100, '[') + std::string(100, ']'), "nested deeper than 64 levels"},
  };
  for (const auto& [step, message] : cases) {
    const int before = runtime->GetServices().time.frameCount;
    const int64_t clockBefore = runtime->Clock().NowTicks();
    // The bad step is the second line, so its number is 2. The line before it adds no frame, and
    // the one after it would add one if the run went on past the error.
    Status s = Run("{\"frames\": 0}\n" + step + "\n{\"frames\": 1}\n");
    ASSERT_FALSE(s.ok()) << step;
    EXPECT_EQ(s.message(), "play.jsonl:2: " + message) << step;
    EXPECT_EQ(runtime->GetServices().time.frameCount, before) << step;
    EXPECT_EQ(runtime->Clock().NowTicks(), clockBefore) << step;
  }
}

TEST_F(ScriptTest, TheLimitsThemselvesAreAccepted) {
  ASSERT_TRUE(Run("{\"clock\": 1000000}\n{\"clock\": -1000000}\n{\"frames\": 0}\n"
                  "{\"wait\": 0}\n{\"drag\": [[1, 2], [3, 4]], \"frames\": 0}\n")
                  .ok());
  // The two largest clock moves cancel out, which brings the clock back to its starting 1000
  // ticks.
  EXPECT_EQ(runtime->Clock().NowTicks(), 1000);
  // The down, one move and the up make 3; the zero "frames" and "wait" steps add nothing.
  EXPECT_EQ(runtime->GetServices().time.frameCount, 3) << "a drag of 0 frames still moves once";
}

TEST_F(ScriptTest, TheClockCannotBeMovedOffTheCalendar) {
  // 1000 ticks after year 1 began: a minute back would be before it. Repeated moves forward
  // are stopped at year 9999 in the same way instead of overflowing.
  Status s = Run("{\"clock\": -1}\n");
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message(), "play.jsonl:1: the move takes the wall clock outside the years 1 to 9999");
  std::string forward;
  // Years 1 to 9999 hold about 5,258.97 million minutes. 5258 moves of a million fit and the
  // 5259th does not, so 6000 lines are more than enough to reach the end.
  for (int i = 0; i < 6000; ++i) forward += "{\"clock\": 1000000}\n";
  s = Run(forward);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message(),
            "play.jsonl:5259: the move takes the wall clock outside the years 1 to 9999");
  EXPECT_LE(runtime->Clock().NowTicks(), Ticks::MAX_VALUE);
}

TEST_F(ScriptTest, ALineTooLongIsRefusedBeforeAnythingRuns) {
  // The x's alone fill the limit and the JSON around them goes past it. The first line is valid
  // and would run 5 frames, so a count of 0 shows that the length is checked before any step runs.
  Status s = Run("{\"frames\": 5}\n{\"tap\": \"" + std::string(MAX_LINE_BYTES, 'x') + "\"}\n");
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message(), "play.jsonl:2: longer than 65536 bytes");
  EXPECT_EQ(runtime->GetServices().time.frameCount, 0);
}

class ScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test name are part of the folder name, which keeps tests that run side by
    // side out of each other's files.
    folder =
        std::filesystem::temp_directory_path() /
        ("shelfwise_script_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    // Binary mode keeps line ends and sizes exact. The temporary stream closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path folder;
};

TEST_F(ScriptFileTest, OnlyARegularFileOfASaneSizeIsRead) {
  const std::string ok = Write("ok.jsonl", "{\"frames\": 1}\n");
  auto text = ReadScriptFile(ok);
  ASSERT_TRUE(text.ok()) << text.message();
  EXPECT_EQ(*text, "{\"frames\": 1}\n");

  const std::string big = Write("big.jsonl", std::string(MAX_SCRIPT_BYTES + 1, '\n'));
  // Exactly MAX_SCRIPT_BYTES is accepted; the file above, one byte longer, is refused below.
  EXPECT_TRUE(ReadScriptFile(Write("edge.jsonl", std::string(MAX_SCRIPT_BYTES, '\n'))).ok());
  // /dev/zero never reaches an end when read, so it has to be refused by its file type and not by
  // the amount read.
  const std::pair<std::string, std::string> refused[] = {
      {folder.string(), "the script " + folder.string() + " is not a regular file"},
      {"/dev/zero", "the script /dev/zero is not a regular file"},
      {big, "the script " + big + " is larger than 16777216 bytes"},
      {(folder / "missing.jsonl").string(),
       "cannot read the script " + (folder / "missing.jsonl").string()},
  };
  for (const auto& [path, message] : refused) {
    auto read = ReadScriptFile(path);
    ASSERT_FALSE(read.ok()) << path;
    EXPECT_EQ(read.message(), message);
  }
}

}  // namespace
}  // namespace engine
