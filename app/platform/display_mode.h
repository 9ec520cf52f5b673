// Where the game surface lies in the window and how the window is sized: at the zoom's size in a
// window that may grow, fixed in the editor, or full screen. Grown, maximised or full screen, the
// zoom's picture is drawn at the largest whole scale that fits, centred on black.
#pragma once
#include <QPalette>
#include <QRect>

class QMainWindow;
class QWidget;
class QVBoxLayout;

namespace quarrion {

class ScreenWidget;

// The largest whole scale (at least 1) at which the picture fits the area: pixels stay crisp.
int WholeScale(QSize area, QSize picture);

// The picture's rectangle in an area: at its whole scale, centred.
QRect PlaceSurface(QSize area, QSize surface);

class DisplayMode {
 public:
  DisplayMode(QMainWindow& window, QWidget& client, QVBoxLayout& layout, ScreenWidget& screen);

  bool FullScreen() const { return fullScreen_; }
  // The window at the zoom's client size; a maximised window stays maximised and a full screen
  // stays full, the new picture scaled to fit them.
  void ShowZoom(QSize surface);
  // The editor's fixed window: the surface at the top of a client area of the given size.
  void ShowEditor(QSize surface, QSize client);
  void EnterFullScreen();
  // Back to the window where and as large as it was before.
  void LeaveFullScreen(QSize surface);

 private:
  void Resizable(QSize surface);
  // Full screen shows black wherever the picture is not, to the display's last pixel.
  void BlackBehind(bool on);
  QMainWindow& window_;
  QWidget& client_;
  QVBoxLayout& layout_;
  ScreenWidget& screen_;
  bool fullScreen_ = false;
  QRect windowedGeometry_;
  bool windowedMaximized_ = false;
  QPalette windowedPalette_;
};

}  // namespace quarrion
