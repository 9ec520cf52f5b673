// SIGTERM and SIGINT (a logout, `timeout`, Ctrl+C in a terminal) close the game as its window's
// close does, without questions. The handler only writes the signal into a pipe; the event loop
// reads it and calls back, so everything the close does runs on the window's own thread.
#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quarrion {

class StopSignals : public QObject {
 public:
  // Installs the handlers; onStop gets the signal number, once per signal received.
  explicit StopSignals(std::function<void(int)> onStop, QObject* parent = nullptr);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void Drain();

  std::function<void(int)> onStop_;
  QSocketNotifier* notifier_ = nullptr;
};

// Keeps SDL from turning these signals into quit events that nothing reads: call before SDL starts.
void LeaveStopSignalsToTheWindow();

}  // namespace quarrion
