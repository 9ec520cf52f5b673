// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/volume_form.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "app/media/media.h"
#include "app/platform/qt_text.h"
#include "app/texts/comfort_texts.h"

namespace quarrion {
namespace {

// Every volume slider gets the same scale: 0 to 100, 5 per arrow key, 10 per page key, and a tick
// every 10. The start value goes through ClampedPercent before it is set.
QSlider* PercentSlider(QWidget* parent, int value) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(0, 100);
  slider->setSingleStep(5);
  slider->setPageStep(10);
  slider->setTickInterval(10);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setMinimumWidth(220);
  slider->setValue(ClampedPercent(value));
  return slider;
}

}  // namespace

// start_ keeps the clamped pair. A start of music 130 is stored and shown as 100, so reject
// compares against, and restores, what the slider showed and not what the caller passed.
VolumeForm::VolumeForm(QWidget* parent, int language, Volumes start, std::function<void(Volumes)> onChange)
    : QDialog(parent), start_{ClampedPercent(start.music), ClampedPercent(start.effects)}, onChange_(std::move(onChange)) {
  const auto text = [language](ComfortText t) { return Qs(ComfortTextOf(t, language)); };
  setWindowTitle(text(ComfortText::VolumesTitle));
  auto* grid = new QGridLayout(this);
  music_ = PercentSlider(this, start_.music);
  effects_ = PercentSlider(this, start_.effects);
  musicValue_ = new QLabel(this);
  effectsValue_ = new QLabel(this);
  auto* musicLabel = new QLabel(text(ComfortText::MusicVolume), this);
  auto* effectsLabel = new QLabel(text(ComfortText::EffectsVolume), this);
  musicLabel->setBuddy(music_);
  effectsLabel->setBuddy(effects_);
  grid->addWidget(musicLabel, 0, 0);
  grid->addWidget(music_, 0, 1);
  grid->addWidget(musicValue_, 0, 2);
  grid->addWidget(effectsLabel, 1, 0);
  grid->addWidget(effects_, 1, 1);
  grid->addWidget(effectsValue_, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(text(ComfortText::Ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(text(ComfortText::Cancel));
  grid->addWidget(buttons, 2, 0, 1, 3);
  // OK goes straight to QDialog::accept. The levels already handed to the callback while sliding
  // are kept as they are.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &VolumeForm::reject);
  // The sliders got their values before these connections were made, so building the dialog never
  // calls onChange.
  connect(music_, &QSlider::valueChanged, this, &VolumeForm::Changed);
  connect(effects_, &QSlider::valueChanged, this, &VolumeForm::Changed);
  // The labels are filled by hand for that reason. arg(value, 3) right-aligns to three places, so
  // 5 shows as "  5 %".
  musicValue_->setText(QString("%1 %").arg(start_.music, 3));
  effectsValue_->setText(QString("%1 %").arg(start_.effects, 3));
}

// Read from the sliders, so both levels are always within 0..100.
Volumes VolumeForm::Levels() const { return Volumes{music_->value(), effects_->value()}; }

// A move of either slider rewrites both labels and hands the callback the whole pair, not just the
// level that moved.
void VolumeForm::Changed() {
  const Volumes now = Levels();
  musicValue_->setText(QString("%1 %").arg(now.music, 3));
  effectsValue_->setText(QString("%1 %").arg(now.effects, 3));
  if (onChange_) onChange_(now);
}

// Cancel, Esc and closing the window all end up here. When the sliders are back where they began,
// the callback is not called again.
void VolumeForm::reject() {
  // the levels heard while sliding were only tried: back to those the dialog began with
  if (Levels() != start_ && onChange_) onChange_(start_);
  QDialog::reject();
}

}  // namespace quarrion
