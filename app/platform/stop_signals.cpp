/*
 * Turns SIGTERM and SIGINT into callbacks on the event loop. The handler writes the signal number
 * as one byte into a non-blocking pipe. A socket notifier on the read end wakes the loop, and
 * Drain hands each byte to onStop.
 */
#include "app/platform/stop_signals.h"

#include <QSocketNotifier>
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quarrion {
namespace {

int pipeEnds[2] = {-1, -1};

// Only async-signal-safe calls here: one byte into the pipe, errno left as it was.
extern "C" void OnStopSignal(int signal) {
  const int saved = errno;
  const char byte = char(signal);
  if (pipeEnds[1] >= 0) (void)!::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

void LeaveStopSignalsToTheWindow() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

StopSignals::StopSignals(std::function<void(int)> onStop, QObject* parent) : QObject(parent), onStop_(std::move(onStop)) {
  // The pipe is shared by all instances and made only once. If pipe2 fails, no handler is
  // installed and both signals keep their earlier action.
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

StopSignals::~StopSignals() {
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
}

void StopSignals::Drain() {
  char byte = 0;
  // Reads until the non-blocking pipe is empty, so each signal queued before the notifier fired
  // reaches the callback.
  while (::read(pipeEnds[0], &byte, 1) == 1)
    if (onStop_) onStop_(int(static_cast<unsigned char>(byte)));
}

}  // namespace quarrion
