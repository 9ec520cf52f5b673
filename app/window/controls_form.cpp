// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/controls_form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include "app/platform/qt_text.h"
#include "app/texts/comfort_texts.h"

namespace quarrion {
namespace {

// the model keeps Qt's key codes as plain numbers
static_assert(qtkey::Space == Qt::Key_Space && qtkey::Escape == Qt::Key_Escape && qtkey::Tab == Qt::Key_Tab);
static_assert(qtkey::Backspace == Qt::Key_Backspace && qtkey::Return == Qt::Key_Return && qtkey::Enter == Qt::Key_Enter);
static_assert(qtkey::Left == Qt::Key_Left && qtkey::Up == Qt::Key_Up && qtkey::Right == Qt::Key_Right);
static_assert(qtkey::Down == Qt::Key_Down && qtkey::Control == Qt::Key_Control && qtkey::F1 == Qt::Key_F1);
// The keypad flag is stored as Qt's own modifier bit inside the key code, and KeyText strips and
// tests this bit.
static_assert(kKeypadBit == int(Qt::KeypadModifier) && qtkey::Letter('Z') == Qt::Key_Z);

// Pad polling runs only while a pad slot is waiting, at this interval.
constexpr int kPadPollMs = 20;

}  // namespace

// Works on a copy of the start bindings. pressedPadButton reports the pad button held now, or
// None. It may be empty, and then a waiting pad slot ends only by a key, a click, Clear or Reset.
ControlsForm::ControlsForm(QWidget* parent, int language, const ControlBindings& start,
                           std::function<PadButton()> pressedPadButton, PadFamily family)
    : QDialog(parent),
      language_(language),
      bindings_(start),
      pressedPadButton_(std::move(pressedPadButton)),
      family_(family) {
  setWindowTitle(Text(int(ComfortText::ControlsTitle)));
  auto* grid = new QGridLayout(this);
  const auto heading = [this](ComfortText t) {
    auto* label = new QLabel("<b>" + Qs(ComfortTextOf(t, language_)).toHtmlEscaped() + "</b>", this);
    return label;
  };
  grid->addWidget(heading(ComfortText::ActionColumn), 0, 0);
  // Columns run 0 for the action, 1 to kKeysPerAction for its keys, then the pad. With two keys
  // per action the pad sits in column 3, and the status and buttons span four columns.
  grid->addWidget(heading(ComfortText::KeysColumn), 0, 1, 1, kKeysPerAction);
  grid->addWidget(heading(ComfortText::PadColumn), 0, 1 + kKeysPerAction);
  for (int a = 0; a < kPlayActionCount; ++a) {
    const PlayAction action = PlayAction(a);
    rowLabels_[std::size_t(a)] = new QLabel(ActionText(action), this);
    grid->addWidget(rowLabels_[std::size_t(a)], a + 1, 0);
    for (int k = 0; k < kKeysPerAction; ++k) {
      auto* button = new QPushButton(this);
      button->setMinimumWidth(110);
      // Each button's lambda carries its action and slot, so one Clicked handles every cell.
      connect(button, &QPushButton::clicked, this, [this, action, k] { Clicked({action, k}); });
      keyButtons_[std::size_t(a)][std::size_t(k)] = button;
      grid->addWidget(button, a + 1, 1 + k);
    }
    auto* pad = new QPushButton(this);
    pad->setMinimumWidth(150);
    connect(pad, &QPushButton::clicked, this, [this, action] { Clicked({action, kPadSlot}); });
    padButtons_[std::size_t(a)] = pad;
    grid->addWidget(pad, a + 1, 1 + kKeysPerAction);
  }
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  status_->setMinimumHeight(2 * status_->fontMetrics().height());
  grid->addWidget(status_, kPlayActionCount + 1, 0, 1, 2 + kKeysPerAction);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Text(int(ComfortText::Ok)));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(int(ComfortText::Cancel)));
  clear_ = buttons->addButton(Text(int(ComfortText::Clear)), QDialogButtonBox::ActionRole);
  reset_ = buttons->addButton(Text(int(ComfortText::Reset)), QDialogButtonBox::ResetRole);
  grid->addWidget(buttons, kPlayActionCount + 2, 0, 1, 2 + kKeysPerAction);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Clear acts only on the waiting slot: a pad slot loses its button, a key slot loses its key,
  // and the wait ends.
  connect(clear_, &QPushButton::clicked, this, [this] {
    if (!capturing_) return;
    if (capturing_->key == kPadSlot)
      bindings_[capturing_->action].pad = PadButton::None;
    else
      ClearKey(bindings_, capturing_->action, capturing_->key);
    EndCapture();
  });
  // Reset ends any wait first so no filter or pad poll is left running, then restores the defaults
  // and drops the refused-row mark.
  connect(reset_, &QPushButton::clicked, this, [this] {
    EndCapture();
    bindings_ = DefaultControls();
    conflict_.reset();
    status_->clear();
    Refresh();
  });
  padPoll_.setInterval(kPadPollMs);
  connect(&padPoll_, &QTimer::timeout, this, &ControlsForm::PollPad);
  Refresh();
}

// The filter is removed here too, since the dialog may close while a key is awaited.
ControlsForm::~ControlsForm() { qApp->removeEventFilter(this); }

QString ControlsForm::Text(int text) const { return Qs(ComfortTextOf(ComfortText(text), language_)); }

QString ControlsForm::ActionText(PlayAction action) const {
  // The action texts sit in PlayAction order right after ActionUp, so the action's number is the
  // offset.
  return Text(int(ComfortText::ActionUp) + int(action));
}

QString ControlsForm::Status() const { return status_->text(); }

QPushButton* ControlsForm::KeyButton(PlayAction action, int slot) const {
  return keyButtons_[std::size_t(action)][std::size_t(slot)];
}

QPushButton* ControlsForm::PadButtonOf(PlayAction action) const { return padButtons_[std::size_t(action)]; }

QString ControlsForm::KeyText(KeyCode key, int language) {
  if (key == kNoKey) return QStringLiteral("—");
  // The keypad bit is stripped before Qt names the key, and the name is then wrapped in the
  // language's keypad text. So a keypad key and its main-keyboard twin read differently.
  const QString bare = QKeySequence(key & ~kKeypadBit).toString(QKeySequence::NativeText);
  if ((key & kKeypadBit) == 0) return bare;
  return Qs(ComfortTextOf(ComfortText::Keypad, language)).arg(bare);
}

QString ControlsForm::PadText(PadButton button, PadFamily family, int language) {
  if (button == PadButton::None) return QStringLiteral("—");
  // Position texts follow PadSouth in the order of PadButton's values. The family's label, when it
  // has one, is added in parentheses.
  const QString position = Qs(ComfortTextOf(ComfortText(int(ComfortText::PadSouth) + int(button)), language));
  const std::string_view label = PadButtonLabel(button, family);
  return label.empty() ? position : position + " (" + Qs(label) + ")";
}

void ControlsForm::Refresh() {
  for (int a = 0; a < kPlayActionCount; ++a) {
    const ActionBinding& binding = bindings_.actions[std::size_t(a)];
    for (int k = 0; k < kKeysPerAction; ++k)
      KeyButton(PlayAction(a), k)->setText(KeyText(binding.keys[std::size_t(k)], language_));
    padButtons_[std::size_t(a)]->setText(PadText(binding.pad, family_, language_));
    // the action that holds what was just refused stands out, so the player sees where it is
    rowLabels_[std::size_t(a)]->setStyleSheet(conflict_ && int(*conflict_) == a ? "color: #b00000; font-weight: bold"
                                                                                 : QString());
  }
  // This runs after the loop, so the waiting button's ellipsis overrides the binding just written.
  if (capturing_) {
    QPushButton* button = capturing_->key == kPadSlot ? PadButtonOf(capturing_->action)
                                                      : KeyButton(capturing_->action, capturing_->key);
    button->setText(QStringLiteral("…"));
  }
  clear_->setEnabled(capturing_.has_value());
}

void ControlsForm::Clicked(Slot slot) {
  // Ending the old wait first keeps only one filter and timer active at a time.
  const bool same = capturing_ && capturing_->action == slot.action && capturing_->key == slot.key;
  EndCapture();
  if (!same) StartCapture(slot);  // a second click on the waiting button gives up
}

void ControlsForm::StartCapture(Slot slot) {
  capturing_ = slot;
  conflict_.reset();
  status_->setStyleSheet(QString());
  status_->setText(Text(int(ComfortText::PressKey)).arg(ActionText(slot.action)));
  // every key goes to the capture, whichever widget has the focus, before any shortcut sees it
  qApp->installEventFilter(this);
  if (slot.key == kPadSlot) {
    // A pad button already down at the start is remembered, so PollPad can ignore it until it is
    // released.
    heldAtStart_ = pressedPadButton_ ? pressedPadButton_() : PadButton::None;
    padPoll_.start();
  }
  Refresh();
}

void ControlsForm::EndCapture() {
  qApp->removeEventFilter(this);
  padPoll_.stop();
  capturing_.reset();
  Refresh();
}

void ControlsForm::Take(BindOutcome outcome, const QString& what) {
  // The action is read before EndCapture clears capturing_.
  const PlayAction action = capturing_->action;
  EndCapture();
  if (outcome.bound) {
    status_->setStyleSheet(QString());
    status_->setText(Text(int(ComfortText::Bound)).arg(what, ActionText(action)));
  } else {
    status_->setStyleSheet("color: #b00000");
    // A refusal names the action that holds the input when there is one; otherwise the input is a
    // command key of the window. conflict_ then marks that row in Refresh.
    status_->setText(outcome.takenBy ? Text(int(ComfortText::TakenBy)).arg(what, ActionText(*outcome.takenBy))
                                     : Text(int(ComfortText::CommandKey)).arg(what));
    conflict_ = outcome.takenBy;
  }
  Refresh();
}

void ControlsForm::PollPad() {
  if (!capturing_ || capturing_->key != kPadSlot || !pressedPadButton_) return;
  const PadButton button = pressedPadButton_();
  // a button already down when the wait began counts only once it has been let go
  if (button == heldAtStart_) return;
  // For example, if South is held at the start it is ignored on each poll. On release the poll
  // sees None, clears heldAtStart_ and returns, and the next press of South binds.
  heldAtStart_ = PadButton::None;
  if (button == PadButton::None) return;
  Take(BindPadButton(bindings_, capturing_->action, button), PadText(button, family_, language_));
}

bool ControlsForm::eventFilter(QObject* watched, QEvent* event) {
  // Outside a wait the filter passes every event on.
  if (!capturing_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // no shortcut of the window fires while a key is awaited
    return true;
  }
  // Releases and auto-repeats are swallowed, so the awaited key is taken once, on its first press.
  if (event->type() == QEvent::KeyRelease) return true;
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (keyEvent->isAutoRepeat()) return true;
  if (capturing_->key == kPadSlot) {
    EndCapture();  // a key while a pad button is awaited gives up
    status_->clear();
    return true;
  }
  // The key code is built from Qt's key and whether the key came from the keypad.
  const KeyCode key = NormalKey(keyEvent->key(), (keyEvent->modifiers() & Qt::KeypadModifier) != 0);
  // Unusable keys are swallowed without ending the wait, so the player can press another.
  if (!IsUsableKey(key)) return true;
  // Whether BindKey accepts or refuses, the wait ends and the status reports the result.
  Take(BindKey(bindings_, capturing_->action, capturing_->key, key), KeyText(key, language_));
  return true;
}

}  // namespace quarrion
