#include "app/platform/display_mode.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "app/platform/qt_media.h"

namespace quarrion {

int WholeScale(QSize area, QSize picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return 1;
  return std::max(1, std::min(area.width() / picture.width(), area.height() / picture.height()));
}

QRect PlaceSurface(QSize area, QSize surface) {
  const int scale = WholeScale(area, surface);
  const QSize shown = surface * scale;
  return QRect((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2, shown.width(), shown.height());
}

DisplayMode::DisplayMode(QMainWindow& window, QWidget& client, QVBoxLayout& layout, ScreenWidget& screen)
    : window_(window), client_(client), layout_(layout), screen_(screen) {
  // the surface takes all the room the window gives it; in the editor its fixed size stops it
  screen_.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  layout_.setStretch(0, 1);
  layout_.setStretch(1, 0);
}

void DisplayMode::Resizable(QSize surface) {
  screen_.setMinimumSize(surface);
  screen_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  client_.setMinimumSize(surface);
  client_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void DisplayMode::ShowZoom(QSize surface) {
  screen_.update();
  if (fullScreen_) return;  // the new picture is scaled to the display at the next paint
  Resizable(surface);
  // a maximised window stays so: the picture is scaled to it, the window stays where it is
  if (window_.isMaximized()) return;
  // the zoom sets the window back to its own size; a grown window is drawn at a whole scale
  client_.resize(surface);
  window_.adjustSize();
  window_.resize(window_.sizeHint());
}

void DisplayMode::ShowEditor(QSize surface, QSize client) {
  if (window_.isMaximized()) window_.showNormal();
  screen_.setFixedSize(surface);
  client_.setFixedSize(client);
  window_.adjustSize();
  window_.setFixedSize(window_.sizeHint());
}

void DisplayMode::BlackBehind(bool on) {
  // whatever the window manager leaves uncovered (a column at an edge) is the window's own colour
  if (on) {
    windowedPalette_ = window_.palette();
    QPalette black = windowedPalette_;
    black.setColor(QPalette::Window, Qt::black);
    window_.setPalette(black);
  } else {
    window_.setPalette(windowedPalette_);
  }
  for (QWidget* widget : {static_cast<QWidget*>(&window_), &client_}) widget->setAutoFillBackground(on);
}

void DisplayMode::EnterFullScreen() {
  if (fullScreen_) return;
  windowedMaximized_ = window_.isMaximized();
  windowedGeometry_ = windowedMaximized_ ? window_.normalGeometry() : window_.geometry();
  fullScreen_ = true;
  window_.menuBar()->hide();
  screen_.setCursor(Qt::BlankCursor);
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  client_.setMinimumSize(0, 0);
  client_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  screen_.setMinimumSize(0, 0);
  screen_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  BlackBehind(true);
  window_.showFullScreen();
  // without a window manager nobody moves the window onto the whole display
  if (QScreen* display = window_.screen()) window_.setGeometry(display->geometry());
  screen_.update();
}

void DisplayMode::LeaveFullScreen(QSize surface) {
  if (!fullScreen_) return;
  fullScreen_ = false;
  BlackBehind(false);
  screen_.unsetCursor();
  window_.menuBar()->show();
  window_.showNormal();
  Resizable(surface);
  window_.setGeometry(windowedGeometry_);  // a grown window comes back grown
  if (windowedMaximized_) window_.showMaximized();
  screen_.update();
}

}  // namespace quarrion
