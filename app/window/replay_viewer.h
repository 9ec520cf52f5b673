// Watches a replay in the window: a game state of its own (a copy of the set), played frame by
// frame by the replay player and drawn by the view, never touching the game's state. Pause, a
// pass at a time, 0.5× to 8×, back to the start, and export as a replay file.
#pragma once
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <memory>

#include "app/media/headless_media.h"
#include "app/records/replay_player.h"
#include "core/game_state.h"
#include "view/view_state.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quarrion {

class ReplayViewer : public QDialog {
 public:
  // caves: the set the replay fits; images and fonts: the game's pictures at the zoom in force.
  ReplayViewer(QWidget* parent, const Replay& replay, const GameState& game, Media& gameMedia, int zoom,
               int language);
  ~ReplayViewer() override;

  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void StepPass();
  void Restart();
  // 0.5, 1, 2, 4 or 8.
  void SetSpeedFactor(double factor);
  // Writes the replay through the safe writer; false with the message shown.
  bool ExportTo(const std::string& path);
  const GameState& ReplayGame() const { return *game_; }
  ReplayPlayer& Player() { return *player_; }
  // The picture as last drawn.
  const QImage& Picture() const { return picture_; }

 private:
  class Presentation;
  void Tick();
  void Show();

  Replay replay_;
  int language_;
  std::unique_ptr<GameState> game_;
  SoftwareSurface surface_;
  ScriptedInput input_;  // the viewer has no controls of its own: the replay's keys steer
  RecordingSoundList waves_;
  ImageList scratch_;
  ManualFrameTimer frameTimer_;
  RecordingMidiPlayer midi_;
  Media media_;
  ViewState view_;
  std::unique_ptr<Presentation> presentation_;
  std::unique_ptr<ReplayPlayer> player_;
  QTimer timer_;
  QImage picture_;
  QLabel* screen_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* pause_ = nullptr;
  QComboBox* speed_ = nullptr;
  double factor_ = 1.0;
  double dueMs_ = 0;
  bool paused_ = false;
};

}  // namespace quarrion
