/*
 * Records a run as script lines that RunScript can replay. Input events gather in input_ as they
 * are fed, and the next frame takes them along with any change of clock or screen size. Frames
 * with nothing but a time are counted instead of written, and the count is flushed before a later
 * step is added, which keeps the steps in order. The lines build up in memory, and WriteTo puts
 * them in a file.
 */
#include "engine/harness/SessionRecorder.h"

#include <fstream>
#include <utility>

#include "engine/harness/Script.h"
#include "engine/resources/JsonLimits.h"

namespace engine {
namespace {

// These names must match the ones RecordedEvent reads in Script.cpp.
const char* TypeName(Input::Event::Type type) {
  switch (type) {
    case Input::Event::Type::DOWN:
      return "down";
    case Input::Event::Type::MOVE:
      return "move";
    case Input::Event::Type::UP:
      return "up";
    case Input::Event::Type::KEY_DOWN:
      return "keyDown";
    case Input::Event::Type::KEY_UP:
      return "keyUp";
  }
  return "";
}

}  // namespace

SessionRecorder::SessionRecorder(Runtime& runtime, nlohmann::json session)
    : runtime_(runtime),
      lastClock_(runtime.Clock().NowTicks()),
      lastScreen_(runtime.GetServices().screen) {
  // The starting clock and size go into the first line, as later lines hold only changes from
  // them. The callbacks are set after that, so nothing can be recorded ahead of it.
  session["clock"] = lastClock_;
  session["size"] = {lastScreen_.width, lastScreen_.height};
  Emit({{"session", std::move(session)}});
  runtime_.SetObserver(this);
  runtime_.GetInput().SetFeedListener([this](const Input::Event& event) { OnInput(event); });
}

SessionRecorder::~SessionRecorder() {
  // Both callbacks lead back to this object, so the runtime must still exist here and must let go
  // of them.
  runtime_.SetObserver(nullptr);
  runtime_.GetInput().SetFeedListener(nullptr);
}

void SessionRecorder::OnInput(const Input::Event& event) {
  if (event.type == Input::Event::Type::KEY_DOWN || event.type == Input::Event::Type::KEY_UP) {
    input_.push_back({TypeName(event.type), KeyName(event.key)});
  } else {
    input_.push_back({TypeName(event.type), event.position.x, event.position.y});
  }
}

void SessionRecorder::OnFrame(float deltaTime) {
  nlohmann::json step = {{"frame", deltaTime}};
  if (!input_.empty()) step["input"] = std::exchange(input_, nlohmann::json::array());
  const int64_t now = runtime_.Clock().NowTicks();
  if (now != lastClock_) step["clockTicks"] = now - lastClock_;
  lastClock_ = now;
  const Screen screen = runtime_.GetServices().screen;
  if (screen.width != lastScreen_.width || screen.height != lastScreen_.height) {
    step["size"] = {screen.width, screen.height};
  }
  lastScreen_ = screen;
  // A size of 1 means the step has only its frame time. The count stops at MAX_STEP_FRAMES, the
  // largest "repeat" a replay accepts.
  if (step.size() == 1 && (idleFrames_ == 0 || deltaTime == idleDeltaTime_) &&
      idleFrames_ < MAX_STEP_FRAMES) {
    idleDeltaTime_ = deltaTime;
    ++idleFrames_;
    return;
  }
  FlushIdle();
  // An idle frame with another time starts a new run: three frames of 0.016 and then one of 0.02
  // write the first with "repeat" 3 and hold the second.
  if (step.size() == 1) {
    idleDeltaTime_ = deltaTime;
    idleFrames_ = 1;
    return;
  }
  Emit(step);
}

void SessionRecorder::OnPaused(bool paused) {
  // Order matters for the replay: first the frames already run, then the clock, then the pause or
  // return that may read it.
  FlushIdle();
  // The game reads the clock as it goes to the background and returns, not only in frames.
  const int64_t now = runtime_.Clock().NowTicks();
  if (now != lastClock_) Emit({{"clockTicks", now - lastClock_}});
  lastClock_ = now;
  Emit({{paused ? "pause" : "resume", true}});
}

void SessionRecorder::FlushIdle() {
  if (idleFrames_ == 0) return;
  nlohmann::json step = {{"frame", idleDeltaTime_}};
  if (idleFrames_ > 1) step["repeat"] = idleFrames_;
  idleFrames_ = 0;
  Emit(step);
}

void SessionRecorder::Emit(const nlohmann::json& step) {
  text_ += JsonLimits::ToLine(step);
  text_ += '\n';
}

std::string SessionRecorder::Text() const {
  // Held idle frames are added to a copy, so the recording can go on afterwards with its count
  // intact.
  std::string text = text_;
  if (idleFrames_ > 0) {
    nlohmann::json step = {{"frame", idleDeltaTime_}};
    if (idleFrames_ > 1) step["repeat"] = idleFrames_;
    text += JsonLimits::ToLine(step) + "\n";
  }
  // A clock moved after the last frame reaches the replay too.
  const int64_t now = runtime_.Clock().NowTicks();
  if (now != lastClock_) text += JsonLimits::ToLine({{"clockTicks", now - lastClock_}}) + "\n";
  return text;
}

Status SessionRecorder::WriteTo(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string text = Text();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing first writes out what is buffered, so the test below also catches a failure at that
  // point.
  out.close();
  if (!out) return Error{"cannot write the recording " + path};
  return Status::Ok();
}

}  // namespace engine
