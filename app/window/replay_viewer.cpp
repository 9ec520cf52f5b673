/*
 * Plays a replay in a dialog, on a GameState of its own built from copies of the caves and the
 * cave set. The game's images and fonts are shared, but the surface, input, sounds, scratch
 * images, frame timer and midi are the viewer's own. The ReplayPlayer moves that state frame by
 * frame and calls Presentation, which updates the camera and draws into surface_. A 16 ms QTimer
 * adds elapsed time scaled by the chosen speed to dueMs_ and runs one frame per replay frame
 * length. Show then copies the surface into a pixmap and writes either the pass count or the end
 * result.
 */
#include "app/window/replay_viewer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/platform/qt_media.h"
#include "app/platform/qt_text.h"
#include "app/texts/records_window_texts.h"
#include "core/safe_file.h"
#include "view/camera.h"
#include "view/game_frame.h"

namespace quarrion {
namespace {

constexpr int kTimerMs = 16;
// Example at 8×: each tick adds 16 × 8 = 128 ms. At the shortest frame length of 4 ms that is 32
// frames, under this cap.
constexpr int kMostFramesATick = 64;  // 8× at the fastest speed still keeps up
// Index 1 (1×) is the combo's starting entry and matches factor_'s initial value of 1.0.
constexpr double kFactors[] = {0.5, 1, 2, 4, 8};

}  // namespace

// What the replay's game steps ask of a shell: the camera and the frame, drawn on the viewer's
// own surface. No sound: the viewer is silent so it never speaks over the game.
class ReplayViewer::Presentation : public ShellHooks {
 public:
  Presentation(GameState& game, ViewState& view, Media& media) : game_(game), view_(view), media_(media) {}
  void UpdateCamera() override { CameraTick(game_, view_); }
  // Outside InGamePlay nothing is drawn, so the surface keeps its last picture.
  void DrawGameFrame() override {
    if (game_.play.inGame == InGamePlay) quarrion::DrawGameFrame(game_, view_, media_);
  }

 private:
  GameState& game_;
  ViewState& view_;
  Media& media_;
};

ReplayViewer::ReplayViewer(QWidget* parent, const Replay& replay, const GameState& game, Media& gameMedia, int zoom,
                           int language)
    : QDialog(parent),
      replay_(replay),
      language_(language),
      game_(std::make_unique<GameState>()),
      media_{surface_, gameMedia.images, gameMedia.fonts, scratch_, waves_, input_, frameTimer_, midi_} {
  setObjectName("ReplayViewer");
  // The cave number becomes a letter (cave 0 → "A", cave 2 → "C"), and the level is shown counting
  // from 1 (level 0 → "1").
  const std::string caveLetter(1, char('A' + replay.cave));
  setWindowTitle(Qs(RecordsTextWith(RecordsText::ReplayCaption, language, caveLetter, std::to_string(replay.level + 1))));
  game_->caves = game.caves;
  game_->caveSet = game.caveSet;
  game_->caveSet.caveSetFileName.clear();  // the copy never writes the set
  view_.zoom = uint8_t(zoom);
  // The surface, the picture and the screen label all take the same zoom geometry, so a frame maps
  // pixel for pixel.
  const ZoomGeometry geometry = GeometryOf(zoom);
  surface_.Resize(geometry.width, geometry.height);
  picture_ = QImage(geometry.width, geometry.height, QImage::Format_RGB32);
  presentation_ = std::make_unique<Presentation>(*game_, view_, media_);
  // The player is built after the state, replay and presentation it is given, and is destroyed
  // before them.
  player_ = std::make_unique<ReplayPlayer>(*game_, replay_, *presentation_);

  auto* layout = new QVBoxLayout(this);
  screen_ = new QLabel(this);
  screen_->setObjectName("ReplayScreen");
  screen_->setFixedSize(geometry.width, geometry.height);
  layout->addWidget(screen_);
  auto* controls = new QHBoxLayout();
  pause_ = new QPushButton(this);
  pause_->setObjectName("ReplayPause");
  auto* step = new QPushButton(Qs(RecordsTextOf(RecordsText::ReplayStep, language)), this);
  step->setObjectName("ReplayStep");
  auto* restart = new QPushButton(Qs(RecordsTextOf(RecordsText::ReplayRestart, language)), this);
  restart->setObjectName("ReplayRestart");
  speed_ = new QComboBox(this);
  speed_->setObjectName("ReplaySpeed");
  for (double factor : kFactors) speed_->addItem(QString::number(factor) + "×");
  // This runs before the signal is connected below, so factor_ keeps its initial 1.0 instead of
  // being set here.
  speed_->setCurrentIndex(1);
  auto* exportButton = new QPushButton(Qs(RecordsTextOf(RecordsText::ReplayExport, language)), this);
  exportButton->setObjectName("ReplayExport");
  controls->addWidget(pause_);
  controls->addWidget(step);
  controls->addWidget(restart);
  controls->addWidget(new QLabel(Qs(RecordsTextOf(RecordsText::ReplaySpeed, language)), this));
  controls->addWidget(speed_);
  controls->addStretch();
  controls->addWidget(exportButton);
  layout->addLayout(controls);
  status_ = new QLabel(this);
  status_->setObjectName("ReplayStatus");
  layout->addWidget(status_);
  connect(pause_, &QPushButton::clicked, this, [this] { SetPaused(!paused_); });
  connect(step, &QPushButton::clicked, this, [this] { StepPass(); });
  connect(restart, &QPushButton::clicked, this, [this] { Restart(); });
  connect(speed_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The range check skips index -1, which the combo emits when it has no current item.
    if (index >= 0 && index < int(std::size(kFactors))) factor_ = kFactors[index];
  });
  connect(exportButton, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, Qs(RecordsTextOf(RecordsText::ReplayExport, language_)),
                                                      QString(), Qs(RecordsTextOf(RecordsText::ReplayFiles, language_)));
    if (!path.isEmpty()) ExportTo(path.toStdString());
  });
  timer_.setInterval(kTimerMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  // Starts the timer and sets the button text; Show then puts up the starting picture before any
  // frame has run.
  SetPaused(false);
  Show();
}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::SetPaused(bool paused) {
  paused_ = paused;
  pause_->setText(Qs(RecordsTextOf(paused ? RecordsText::ReplayPlay : RecordsText::ReplayPause, language_)));
  if (paused) {
    timer_.stop();
  } else {
    // Resetting dueMs_ stops the time spent paused from turning into a burst of frames.
    dueMs_ = 0;
    timer_.start();
  }
}

void ReplayViewer::SetSpeedFactor(double factor) {
  // Factors are compared exactly, so a value not in kFactors leaves the speed unchanged; a match
  // changes factor_ through the combo's signal.
  for (int i = 0; i < int(std::size(kFactors)); ++i)
    if (kFactors[i] == factor) speed_->setCurrentIndex(i);
}

void ReplayViewer::StepPass() {
  // Stepping pauses first, so the timer doesn't run on after the single pass.
  SetPaused(true);
  player_->StepPass();
  Show();
}

void ReplayViewer::Restart() {
  // Restarting keeps the current pause state and speed.
  player_->Restart();
  Show();
}

void ReplayViewer::Tick() {
  // Frames are at least 4 ms long. Example: speedMs 40 at 2× adds 32 ms a tick; the first tick
  // runs no frame, the second reaches 64, runs one frame and keeps 24.
  const int frameMs = std::max(replay_.speedMs, 4);
  dueMs_ += kTimerMs * factor_;
  for (int frames = 0; dueMs_ >= frameMs && frames < kMostFramesATick && !player_->Ended(); ++frames) {
    player_->Frame();
    dueMs_ -= frameMs;
  }
  // Time left over beyond one frame length, after hitting the cap or the replay's end, is thrown
  // away.
  if (dueMs_ > frameMs) dueMs_ = 0;  // a slow machine is not made to catch up in a burst
  Show();
}

void ReplayViewer::Show() {
  ConvertRgb16(surface_.Pixels(), picture_);
  screen_->setPixmap(QPixmap::fromImage(picture_));
  // After the end, the status shows the outcome and score; before it, passes done out of the
  // replay's move count.
  if (const auto& end = player_->End()) {
    status_->setText(Qs(RecordsTextWith(RecordsText::ReplayEnded, language_, OutcomeWord(end->outcome),
                                        std::to_string(end->score))));
  } else {
    status_->setText(QString::number(player_->PassesDone()) + " / " + QString::number(replay_.moves.size()));
  }
}

bool ReplayViewer::ExportTo(const std::string& path) {
  // On failure the warning names the path and the writer's reason, and the method returns false.
  const FileWriteResult result = WriteFileSafely(path, FormatReplay(replay_));
  if (result) return true;
  QMessageBox::warning(this, windowTitle(),
                       Qs(RecordsTextWith(RecordsText::ReplayExportFailed, language_, path, result.Reason())));
  return false;
}

}  // namespace quarrion
