/*
 * Turns the software surface's RGB565 frames into a 32-bit QImage and paints it in ScreenWidget at
 * a whole scale, centred, with black margins. Flip pushes each frame at once: TakeFrame compares
 * the frame row by row with a copy of the last one, widens only the changed rows, and ShowFrame
 * repaints just that band. Mouse positions are mapped back to surface pixels before they are
 * emitted with button numbers. QtInput merges held keys, latched taps and pad states into one
 * InputState at each Poll, and TakePadCommands reports command buttons only on the read in which
 * they go down.
 */
#include "app/platform/qt_media.h"

#include "view/key_commands.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quarrion {

namespace {

// Every RGB565 colour widened to 32-bit RGB by repeating each field's top bits, as Qt does; one
// lookup a pixel, and a frame holds few colours, so the table stays in the cache.
const std::vector<uint32_t>& Rgb16Table() {
  static const std::vector<uint32_t> table = [] {
    std::vector<uint32_t> widened(65536);
    for (uint32_t c = 0; c < 65536; ++c) {
      const uint32_t r = c >> 11, g = (c >> 5) & 63, b = c & 31;
      // A full field stays full, and zero stays zero: r = 31 gives 248 | 7 = 255, and g = 63 gives
      // 252 | 3 = 255.
      widened[c] = 0xff000000u | (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
    }
    return widened;
  }();
  return table;
}

}  // namespace

void ConvertRgb16(const std::vector<uint16_t>& pixels, QImage& out) {
  const uint32_t* table = Rgb16Table().data();
  // out must already be Format_RGB32 with at least pixels.size() pixels; its rows are whole 32-bit
  // words, so they lie end to end.
  auto* target = reinterpret_cast<uint32_t*>(out.bits());
  for (std::size_t i = 0; i < pixels.size(); ++i) target[i] = table[pixels[i]];
}

int ScreenWidget::TakeFrame() {
  const std::vector<uint16_t>& pixels = surface_->Pixels();
  const int width = surface_->Width();
  const int height = surface_->Height();
  takenFlips_ = surface_->Flips();
  // When the size changes, the image is rebuilt whole and every row counts as changed.
  if (shown_.width() != width || shown_.height() != height || last_.size() != pixels.size()) {
    shown_ = QImage(width, height, QImage::Format_RGB32);
    ConvertRgb16(pixels, shown_);
    last_ = pixels;
    return height;
  }
  // only the rows that differ from the frame on screen are widened and sent to the display
  const uint32_t* table = Rgb16Table().data();
  int first = height;
  int last = -1;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = std::size_t(y) * std::size_t(width);
    // Each row holds width 16-bit pixels, so it is width * 2 bytes long.
    if (std::memcmp(pixels.data() + row, last_.data() + row, std::size_t(width) * 2) == 0) continue;
    std::memcpy(last_.data() + row, pixels.data() + row, std::size_t(width) * 2);
    auto* line = reinterpret_cast<uint32_t*>(shown_.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = table[pixels[row + std::size_t(x)]];
    first = std::min(first, y);
    last = y;
  }
  changedTop_ = first;
  // If rows 10 and 14 changed, the band is rows 10..14, which is 5 rows including the unchanged
  // rows between them. When no row changed, last stays -1 and the result is 0.
  return last < first ? 0 : last - first + 1;
}

void ScreenWidget::ShowFrame() {
  if (surface_ == nullptr || surface_->Width() == 0) return;
  // This is taken before TakeFrame, because TakeFrame resizes shown_.
  const bool whole = shown_.width() != surface_->Width() || shown_.height() != surface_->Height();
  const int rows = TakeFrame();
  if (rows == 0) return;  // the display shows this frame already
  const QRect target = TargetRect();
  if (whole || rows == surface_->Height()) {
    repaint();
    return;
  }
  // A 320-wide surface in a 960-wide target gives a scale of 3. With changedTop_ at 10 and 5 rows
  // changed, widget rows 30..44 are repainted.
  const int scale = target.width() / std::max(1, surface_->Width());
  repaint(QRect(target.x(), target.y() + changedTop_ * scale, target.width(), rows * scale));
}

void QtSurface::Flip() {
  SoftwareSurface::Flip();
  // painted now rather than queued: two ticks never fold into one shown frame
  if (widget_ != nullptr && widget_->isVisible()) widget_->ShowFrame();
}

ScreenWidget::ScreenWidget(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the widget before painting, so paintEvent must cover every pixel, which it
  // does with the black margins plus the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

QRect ScreenWidget::TargetRect() const {
  if (surface_ == nullptr) return QRect();
  return PlaceSurface(size(), QSize(surface_->Width(), surface_->Height()));
}

QPoint ScreenWidget::ToSurface(const QPoint& p) const {
  const QRect target = TargetRect();
  if (surface_ == nullptr || target.width() <= 0) return p;
  // Integer division, without clamping: with the target at x = 80, 960 wide, over 320 pixels, x =
  // 83 maps to 1. Points in the margins map outside the surface.
  return QPoint((p.x() - target.x()) * surface_->Width() / target.width(),
                (p.y() - target.y()) * surface_->Height() / target.height());
}

QPointF ScreenWidget::FromSurface(const QPointF& p) const {
  const QRect target = TargetRect();
  return QPointF(target.x() + p.x() * Scale(), target.y() + p.y() * Scale());
}

double ScreenWidget::Scale() const {
  const QRect target = TargetRect();
  if (surface_ == nullptr || surface_->Width() <= 0 || target.width() <= 0) return 1.0;
  return double(target.width()) / surface_->Width();  // a whole scale, the same both ways
}

void ScreenWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (surface_ == nullptr || surface_->Width() == 0) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  const QRect target = TargetRect();
  // only the margins are blacked: the surface covers the rest every frame
  for (const QRect& margin : QRegion(rect()).subtracted(QRegion(target))) painter.fillRect(margin, Qt::black);
  // a frame flipped while the widget was hidden is taken now
  if (takenFlips_ != surface_->Flips() || shown_.width() != surface_->Width() || shown_.height() != surface_->Height())
    TakeFrame();
  painter.drawImage(target, shown_);  // nearest neighbour: no smooth transform is set
}

// 1 is left, 2 is right, 3 is middle, and 0 is any other button.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 3;
    default:
      return 0;
  }
}

void ScreenWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = ToSurface(event->position().toPoint());
  emit MousePressed(ButtonNumber(event->button()), p.x(), p.y());
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ToSurface(event->position().toPoint());
  int buttons = 0;
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (event->buttons() & button) buttons |= 1 << (ButtonNumber(button) - 1);
  emit MouseMoved(buttons, p.x(), p.y());
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = ToSurface(event->position().toPoint());
  emit MouseReleased(ButtonNumber(event->button()), p.x(), p.y());
}

void ScreenWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void QtInput::KeyEvent(int key, bool pressed, bool keypad) {
  const KeyCode code = NormalKey(key, keypad);
  const std::optional<PlayAction> action = ActionOfKey(bindings_, code);
  // only the directions and fire are sampled; the other actions are commands of the key map
  if (!action || int(*action) > int(PlayAction::Fire)) return;
  const auto control = std::size_t(*action);  // Up, Down, Left, Right, Fire in both orders
  const auto& keys = bindings_[*action].keys;
  const auto slot = std::size_t(std::find(keys.begin(), keys.end(), code) - keys.begin());
  // Each bound key has its own slot, so releasing one of two keys for the same direction keeps
  // that direction held.
  held_[control][slot] = pressed;
  // A direction press stays latched in tapped_ even if the key is released before the next Poll,
  // and Poll reads it without clearing it.
  if (pressed && responsiveTaps_ && control <= Right) tapped_[control] = true;
}

void QtInput::SetControls(const ControlBindings& bindings) {
  bindings_ = bindings;
  // held_ slots follow positions in the old key lists, so they are released with the new bindings.
  ReleaseAll();
}

void QtInput::Poll() {
  state_ = InputState{};
  // While inactive, every control reads released, and the pads are not read.
  if (!active_) return;
  const auto held = [this](Control c) {
    return std::any_of(held_[c].begin(), held_[c].end(), [](bool key) { return key; });
  };
  state_.up = held(Up) || tapped_[Up];
  state_.down = held(Down) || tapped_[Down];
  state_.left = held(Left) || tapped_[Left];
  state_.right = held(Right) || tapped_[Right];
  state_.button1 = held(Button1);
  const InputState pad = PadControls(pads_.Read(), bindings_);
  state_.up = state_.up || pad.up;
  state_.down = state_.down || pad.down;
  state_.left = state_.left || pad.left;
  state_.right = state_.right || pad.right;
  state_.button1 = state_.button1 || pad.button1;
}

// A shifted character maps to the same key as its unshifted one, for example Plus to equals.
// Unmapped keys give 0.
int VirtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return VkLetter(char('A' + (qtKey - Qt::Key_A)));
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VkEnter;
    case Qt::Key_Control:
      return VkCtrl;
    case Qt::Key_Escape:
      return VkEscape;
    case Qt::Key_Space:
      return VkSpace;
    case Qt::Key_Left:
      return VkLeft;
    case Qt::Key_Up:
      return VkUp;
    case Qt::Key_Right:
      return VkRight;
    case Qt::Key_Down:
      return VkDown;
    case Qt::Key_F2:
      return VkF2;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return VkEquals;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return VkComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return VkMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return VkPeriod;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return VkLeftBracket;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return VkRightBracket;
    default:
      return 0;
  }
}

std::vector<PlayAction> QtInput::TakePadCommands() {
  std::vector<PlayAction> pressed;
  // While inactive, all pad buttons count as released, so a button still held when input becomes
  // active again is reported as a new press.
  const PadState pad = active_ ? pads_.Read() : PadState{};
  for (const PlayAction action : {PlayAction::Pause, PlayAction::Restart, PlayAction::Rewind, PlayAction::Hint}) {
    const PadButton button = bindings_[action].pad;
    if (button == PadButton::None) continue;
    const bool held = pad.Held(button);
    if (held && !commandHeld_[std::size_t(button)]) pressed.push_back(action);
  }
  // Every button's state is kept, not only the bound ones, so rebinding does not produce a false
  // press.
  commandHeld_ = pad.buttons;
  return pressed;
}

PadButton QtInput::PressedPadButton() {
  const PadState pad = pads_.Read();
  // This returns the lowest-numbered held button, and it reads the pads even while the input is
  // inactive.
  for (int b = 0; b < kPadButtonCount; ++b)
    if (pad.buttons[std::size_t(b)]) return PadButton(b);
  return PadButton::None;
}

}  // namespace quarrion
