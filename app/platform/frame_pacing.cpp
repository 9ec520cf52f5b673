/*
 * Wraps a precise QTimer that calls the tick callback once per firing. SetInterval, SetEnabled and
 * SetActive each store their value and then call Update, which sets the timer's interval to the
 * stored speed but never below kMinTickMs. The timer runs only while it is both enabled and
 * active. Each firing goes through Tick, which first appends the time to the tick log when one is
 * open.
 */
#include "app/platform/frame_pacing.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdlib>

namespace quarrion {

QtFrameTimer::QtFrameTimer() {
  // a precise timer keeps each tick on its own grid, so frames come evenly and never drift
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  // The environment is read once, at construction; LogTicksTo can change the log later.
  if (const char* path = std::getenv("QUARRION_TICK_LOG")) LogTicksTo(path);
  // The fields start enabled and active at 160 ms, so the timer is running as soon as it is built.
  Update();
}

QtFrameTimer::~QtFrameTimer() {
  if (log_ != nullptr) std::fclose(log_);
}

void QtFrameTimer::LogTicksTo(const char* path) {
  if (log_ != nullptr) std::fclose(log_);
  // A null or empty path closes the log and leaves none open; if fopen fails, log_ stays null and
  // ticks go unlogged.
  log_ = path != nullptr && *path != '\0' ? std::fopen(path, "a") : nullptr;
}

void QtFrameTimer::Tick() {
  if (log_ != nullptr) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(log_, "%" PRId64 "\n", int64_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
  }
  if (tick_) tick_();
}

void QtFrameTimer::SetInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  Update();
}

void QtFrameTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void QtFrameTimer::SetActive(bool active) {
  active_ = active;
  Update();
}

void QtFrameTimer::Update() {
  // SetInterval(2) keeps Interval() at 2 but runs the timer every 4 ms.
  const int interval = std::max(interval_, kMinTickMs);
  // The interval is set only when it differs, so repeated calls with the same speed leave a
  // running timer as it is.
  if (timer_.interval() != interval) timer_.setInterval(interval);
  if (enabled_ && active_) {
    // QTimer::start restarts a running timer, so it is called only when the timer is stopped;
    // otherwise each call would shift the tick grid.
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace quarrion
