// The real drawing surface and input on Qt (gamepads through SDL). The surface draws into the
// software 16-bit buffer and shows it in a widget, so a frame on screen is pixel for pixel the
// frame the tests see.
#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "app/platform/display_mode.h"
#include "app/platform/gamepad.h"
#include "app/media/headless_media.h"
#include "app/media/media.h"

namespace quarrion {

// The editor's number for a mouse button: 1 left, 2 right, 3 middle, 0 any other. Held buttons
// are the bits 1 << (number - 1).
int ButtonNumber(Qt::MouseButton button);

// The Windows virtual-key code (view/key_commands.h) of a Qt key, 0 for a key the command map does
// not test. A virtual key names the key, not the character: with Shift held the same keys give
// + _ { } > <, and still act.
int VirtualKeyOf(int qtKey);

class ScreenWidget;

// The 16-bit surface's pixels as 32-bit RGB into an image of as many pixels (Format_RGB32),
// exactly as Qt widens them.
void ConvertRgb16(const std::vector<uint16_t>& pixels, QImage& out);

class QtSurface : public SoftwareSurface {
 public:
  void SetWidget(ScreenWidget* widget) { widget_ = widget; }
  void Flip() override;

 private:
  ScreenWidget* widget_ = nullptr;
};

// Shows the surface on black at the largest whole scale that fits, centred, in a window and in
// full screen alike.
class ScreenWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ScreenWidget(QWidget* parent = nullptr);
  void SetSurface(const SoftwareSurface* surface) { surface_ = surface; }
  // Where the surface is drawn in the widget, scale included.
  QRect TargetRect() const;
  // A new frame was flipped: the rows that changed are painted at once.
  void ShowFrame();
  // Maps a point of the widget to surface coordinates, and back.
  QPoint ToSurface(const QPoint& widgetPoint) const;
  QPointF FromSurface(const QPointF& surfacePoint) const;
  // How many widget pixels a surface pixel covers.
  double Scale() const;

 signals:
  void MousePressed(int button, int x, int y);
  void MouseMoved(int buttons, int x, int y);
  void MouseReleased(int button, int x, int y);
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Widens the rows that changed since the last frame taken; how many rows from changedTop_.
  int TakeFrame();
  const SoftwareSurface* surface_ = nullptr;
  QImage shown_;                // the surface in the screen's 32-bit format, kept between frames
  std::vector<uint16_t> last_;  // the 16-bit frame that shown_ holds
  int takenFlips_ = -1;
  int changedTop_ = 0;
};

// Keyboard states kept from the window's key events, plus the gamepads; read only while active.
// Which key or button does what comes from the player's bindings (the game's own keys unless changed).
class QtInput : public Input {
 public:
  // The window passes every key press and release here; only bound keys count.
  void KeyEvent(int qtKey, bool pressed, bool keypad = false);
  void ReleaseAll() {
    held_ = {};
    tapped_.fill(false);
  }
  void SetActive(bool active) { active_ = active; }
  // On: a direction pressed and released between two scans still reaches the next scan.
  void SetResponsiveTaps(bool on) override {
    responsiveTaps_ = on;
    tapped_.fill(false);
  }
  bool ResponsiveTaps() const { return responsiveTaps_; }
  // A scan has sampled the controls: the kept taps have been seen.
  void ScanRead() override { tapped_.fill(false); }
  void Poll() override;
  InputState States() const override { return state_; }

  // New bindings take effect at once; keys held under the old ones count as released.
  void SetControls(const ControlBindings& bindings);
  const ControlBindings& Controls() const { return bindings_; }
  // The pad buttons of the command actions (pause, restart, rewind, hint) pressed since the last
  // call, in action order; the window calls it once a tick and runs each as its key would.
  std::vector<PlayAction> TakePadCommands();
  // A pad button held at the last TakePadCommands.
  bool PadHeld(PadButton button) const { return button != PadButton::None && commandHeld_[std::size_t(button)]; }
  // The first pressed pad button, for the controls dialog's capture; None when none is held.
  PadButton PressedPadButton();
  PadFamily PadLabels() const { return pads_.Family(); }

 private:
  enum Control { Up, Down, Left, Right, Button1, ControlCount };
  // by key slot: a control is held while any of its keys is (Z released, Ctrl still fires)
  std::array<std::array<bool, kKeysPerAction>, ControlCount> held_{};
  std::array<bool, ControlCount> tapped_{};  // directions pressed since the last scan, when taps are kept
  InputState state_;
  bool active_ = true;
  bool responsiveTaps_ = false;
  ControlBindings bindings_ = DefaultControls();
  std::array<bool, kPadButtonCount> commandHeld_{};  // the command buttons at the last TakePadCommands
  Gamepads pads_;
};

}  // namespace quarrion
