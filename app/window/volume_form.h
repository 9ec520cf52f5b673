// SPDX-License-Identifier: GPL-3.0-or-later
// The Volumes dialog: a slider for the music and one for the effects, 0 to 100 %. Every move is
// heard at once through the callback; Cancel gives the callback the levels it started with.
#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QSlider;

namespace quarrion {

struct Volumes {
  int music = 100;  // per cent
  int effects = 100;
  bool operator==(const Volumes&) const = default;
};

class VolumeForm : public QDialog {
  Q_OBJECT
 public:
  // onChange receives every new pair of levels while the dialog is open, and the first pair again
  // when it is cancelled; values outside 0..100 are clamped.
  VolumeForm(QWidget* parent, int language, Volumes start, std::function<void(Volumes)> onChange);
  Volumes Levels() const;
  QSlider* MusicSlider() const { return music_; }
  QSlider* EffectsSlider() const { return effects_; }

  void reject() override;

 private:
  void Changed();
  QSlider* music_;
  QSlider* effects_;
  QLabel* musicValue_;
  QLabel* effectsValue_;
  Volumes start_;
  std::function<void(Volumes)> onChange_;
};

}  // namespace quarrion
