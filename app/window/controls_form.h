// SPDX-License-Identifier: GPL-3.0-or-later
// The Controls dialog: every play action with its three keys and its pad button. Clicking one
// waits for the key or pad button to put there; one that another action has, or that a command of
// the game owns, is refused and the dialog says which. Reset brings the game's own keys back.
#pragma once
#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "app/settings/controls.h"

class QLabel;
class QPushButton;

namespace quarrion {

class ControlsForm : public QDialog {
  Q_OBJECT
 public:
  // pressedPadButton gives the pad button held now (None for none), read while a pad button is
  // awaited; family names the pad's own labels.
  ControlsForm(QWidget* parent, int language, const ControlBindings& start,
               std::function<PadButton()> pressedPadButton, PadFamily family);
  ~ControlsForm() override;

  const ControlBindings& Bindings() const { return bindings_; }
  bool Capturing() const { return capturing_.has_value(); }
  QString Status() const;
  QPushButton* KeyButton(PlayAction action, int slot) const;
  QPushButton* PadButtonOf(PlayAction action) const;
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* ResetButton() const { return reset_; }
  // Looks at the pads once; a timer does it while a pad button is awaited.
  void PollPad();

  // How the dialog names a key and a pad button in a language.
  static QString KeyText(KeyCode key, int language);
  static QString PadText(PadButton button, PadFamily family, int language);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Slot {
    PlayAction action;
    int key;  // 0..2, or kPadSlot
  };
  static constexpr int kPadSlot = -1;

  void Clicked(Slot slot);
  void StartCapture(Slot slot);
  void EndCapture();
  void Take(BindOutcome outcome, const QString& what);
  void Refresh();
  QString Text(int text) const;
  QString ActionText(PlayAction action) const;

  int language_;
  ControlBindings bindings_;
  std::function<PadButton()> pressedPadButton_;
  PadFamily family_;
  std::optional<Slot> capturing_;
  std::optional<PlayAction> conflict_;  // the row that holds what was refused last
  PadButton heldAtStart_ = PadButton::None;
  std::array<QLabel*, kPlayActionCount> rowLabels_{};
  std::array<std::array<QPushButton*, kKeysPerAction>, kPlayActionCount> keyButtons_{};
  std::array<QPushButton*, kPlayActionCount> padButtons_{};
  QLabel* status_;
  QPushButton* clear_;
  QPushButton* reset_;
  QTimer padPoll_;
};

}  // namespace quarrion
