#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/program_folder.h"
#include "tests/app/qt_application.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// The built program in a folder of its own, on an offscreen display of 1920 × 1080: what full
// screen shows there at each zoom.
class FullScreenDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    testing_support::MakeProgramFolder("quarrion-fullscreen", folder_);
    if (HasFatalFailure()) return;
    std::ofstream(folder_ / "display.json")
        << R"({"screens": [{"name": "Display", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  QString Shot(const char* name) const { return QString::fromStdString((folder_ / name).string()); }

  // Runs the program with a script; false when it did not end well.
  void Run(const QString& script) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + QString::fromStdString((folder_ / "display.json").string()));
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("QUARRION_SCRIPT", script);
    game.setProcessEnvironment(env);
    game.setProgram(QString::fromStdString((folder_ / "quarrion").string()));
    game.setArguments({QString::fromStdString((folder_ / "Levels/Quarrion.qcv").string())});
    game.start();
    ASSERT_TRUE(game.waitForFinished(60000)) << "the game did not end";
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
  }

  fs::path folder_;
};

// Where anything but black is drawn in a picture of the window.
QRect DrawnArea(const QImage& shot) {
  QRect drawn;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if ((shot.pixel(x, y) & 0xffffff) != 0) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

// Large (800 × 504) fits twice on 1920 × 1080 and Small (480 × 312) three times: the picture is
// scaled, not an emulated 800 × 600 or 640 × 480 display, and black fills the rest to the edges.
TEST_F(FullScreenDisplayTest, On1920By1080LargeIsDrawnTwiceAndSmallThreeTimesAsLargeOnBlack) {
  Run("wait 300; menu Zoom_Large; menu FullScreen; wait 300; shot " + Shot("large.png") +
      "; menu Zoom_Small; wait 300; shot " + Shot("small.png") + "; quit");
  const QImage large = QImage(Shot("large.png")).convertToFormat(QImage::Format_RGB32);
  const QImage small = QImage(Shot("small.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(large.size(), QSize(1920, 1080)) << "the window fills the display";
  ASSERT_EQ(small.size(), QSize(1920, 1080));
  const struct {
    const QImage& shot;
    QRect picture;
  } cases[] = {{large, QRect(160, 36, 1600, 1008)}, {small, QRect(240, 72, 1440, 936)}};
  for (const auto& c : cases) {
    const QRect drawn = DrawnArea(c.shot);
    EXPECT_TRUE(c.picture.contains(drawn)) << "black outside the picture";
    EXPECT_GE(drawn.width(), c.picture.width() * 95 / 100) << "the picture at its whole scale";
    EXPECT_GE(drawn.height(), c.picture.height() * 95 / 100);
  }
}

}  // namespace
}  // namespace quarrion
