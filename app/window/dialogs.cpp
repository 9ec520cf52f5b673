/*
 * Three small dialogs. TGameSpeedForm is a slider whose every move is reported through the
 * onChange callback at once, not at OK. THelpForm shows the program's name, seven about texts and
 * the help text in the chosen language, with a button that runs the howToPlay callback.
 * TAdvancedOptionsForm edits six byte properties of the current cave and level: the fields are
 * reloaded from GameState on each show and activation, and they are written back only by OK.
 */
#include "app/window/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/platform/qt_text.h"
#include "app/texts/how_to_play_texts.h"
#include "app/texts/texts.h"
#include "core/game_state.h"

namespace quarrion {
namespace {


// The slider runs from 0 up to this value at its right end.
constexpr int kSlowest = 16;
// The slider's position before the configured speed is applied.
constexpr int kFormPosition = 14;

}  // namespace

TGameSpeedForm::TGameSpeedForm(QWidget* parent, int speed, std::function<void(int)> onChange)
    : QDialog(parent), onChange_(std::move(onChange)) {
  setObjectName("TGameSpeedForm");
  TrackBar_Speed = new QSlider(Qt::Horizontal, this);
  TrackBar_Speed->setObjectName("TrackBar_Speed");
  // A page step of 1 makes a click on the groove move one tick, like the arrow keys.
  TrackBar_Speed->setRange(0, kSlowest);
  TrackBar_Speed->setPageStep(1);
  TrackBar_Speed->setTickPosition(QSlider::TicksBelow);
  TrackBar_Speed->setTickInterval(1);
  TrackBar_Speed->setValue(kFormPosition);
  Label_Fast = new QLabel(this);
  Label_Slow = new QLabel(this);
  auto* ok = new QPushButton(Qs(kOkButton), this);
  auto* labels = new QHBoxLayout;
  labels->addWidget(Label_Fast);
  labels->addStretch();
  labels->addWidget(Label_Slow);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TrackBar_Speed);
  layout->addLayout(labels);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  setFixedWidth(300);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // the slider is set before the handler is attached; a clamped configured speed is reported below
  const int position = std::clamp(speed, 0, kSlowest);
  TrackBar_Speed->setValue(position);
  connect(TrackBar_Speed, &QSlider::valueChanged, this, [this](int value) { onChange_(value); });
  // Examples: speed 14 reports nothing; speed 20 is clamped to 16 and reports 16; speed -3 reports
  // 0; speed 5 reports 5, because it differs from kFormPosition.
  if (position != kFormPosition || position != speed) onChange_(position);
}

void TGameSpeedForm::ShowFor(int language) {
  // The captions are set on each show, so a language changed since the last one takes effect.
  setWindowTitle(Qs(Text(kTextGameSpeed, language)));
  Label_Fast->setText(Qs(Text(kTextFast, language)));
  Label_Slow->setText(Qs(Text(kTextSlow, language)));
  exec();
}

// Returns the slider's current value, which has already been reported through onChange.
int TGameSpeedForm::Position() const { return TrackBar_Speed->value(); }

THelpForm::THelpForm(QWidget* parent, std::function<void()> howToPlay) : QDialog(parent) {
  setObjectName("THelpForm");
  // the page for a newcomer first, above the help's own texts
  howToPlay_ = new QPushButton(this);
  howToPlay_->setObjectName("HowToPlayButton");
  // Keeps this button from becoming the default button when it has focus, so Enter goes to OK.
  howToPlay_->setAutoDefault(false);
  connect(howToPlay_, &QPushButton::clicked, this, std::move(howToPlay));
  Label_ProgramName = new QLabel(this);
  QFont bold = Label_ProgramName->font();
  bold.setBold(true);
  // The program name is four points larger than the default font and bold.
  bold.setPointSize(bold.pointSize() + 4);
  Label_ProgramName->setFont(bold);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(howToPlay_, 0, Qt::AlignLeft);
  layout->addWidget(Label_ProgramName, 0, Qt::AlignHCenter);
  // Each about label is created and centred in order; ShowFor fills them by index.
  for (QLabel*& label : aboutLabels_) {
    label = new QLabel(this);
    layout->addWidget(label, 0, Qt::AlignHCenter);
  }
  memo_ = new QPlainTextEdit(this);
  memo_->setReadOnly(true);
  memo_->setStyleSheet("background: white; color: black;");
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The TypeWriter hint keeps the help text in a fixed-width font even where no font is named
  // "Monospace".
  QFont mono("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  memo_->setFont(mono);
  layout->addWidget(memo_, 1);
  auto* ok = new QPushButton(Qs(kOkButton), this);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  resize(640, 480);
}

bool THelpForm::ShowFor(int language) {
  // The seven text entries in display order; entry i fills aboutLabels_[i].
  static constexpr int kAboutEntries[7] = {18, 19, 20, 53, 82, 83, 86};
  setWindowTitle(Qs(Text(kTextHelp, language)));
  howToPlay_->setText(Qs(HowToPlayTextOf(HowToPlayText::HelpButton, language)));
  Label_ProgramName->setText(Qs(Text(kTextProgramName, language)));
  for (int i = 0; i < 7; ++i) aboutLabels_[i]->setText(Qs(Text(kAboutEntries[i], language)));
  memo_->setPlainText(Qs(HelpText(language)));
  // True only when the dialog was closed with OK; the close box and Escape give false.
  return exec() == QDialog::Accepted;
}

}  // namespace quarrion

namespace quarrion {
namespace {

// One spin box: its object name, the PropertyAt index it edits, its caption's text entry, and the
// range the arrows allow.
struct AdvancedField {
  const char* name;
  int property;
  int textEntry;
  int minimum;
  int maximum;
};
constexpr AdvancedField kAdvancedFields[6] = {
    {"Edit_AmoebaMax", 6, 33, 100, 255}, {"Edit_AmoebaSlow", 7, 34, 1, 255}, {"Edit_AmoebaFast", 8, 35, 1, 255},
    {"Edit_Slime", 9, 36, 1, 255},       {"Edit_InBox", 10, 37, 1, 40},     {"Edit_Boulder", 11, 38, 1, 8},
};

}  // namespace

TAdvancedOptionsForm::TAdvancedOptionsForm(QWidget* parent, GameState& game, const uint8_t& language)
    : QDialog(parent), game_(game), language_(language) {
  setObjectName("TAdvancedOptionsForm");
  auto* grid = new QGridLayout(this);
  for (int i = 0; i < 6; ++i) {
    labels_[i] = new QLabel(this);
    fields_[i] = new QSpinBox(this);
    fields_[i]->setObjectName(kAdvancedFields[i].name);
    fields_[i]->setRange(kAdvancedFields[i].minimum, kAdvancedFields[i].maximum);
    // the text is the program's to set: only the arrows change it
    fields_[i]->findChild<QLineEdit*>()->setReadOnly(true);
    // Any change the player makes marks the cave set as modified, before OK is pressed.
    connect(fields_[i], &QSpinBox::valueChanged, this, [this] { game_.caveSet.cavesModified = 1; });
    grid->addWidget(labels_[i], i, 0);
    grid->addWidget(fields_[i], i, 1);
  }
  auto* ok = new QPushButton(Qs(kOkButton), this);
  grid->addWidget(ok, 6, 0, 1, 2, Qt::AlignHCenter);
  // The values are stored first, so the caves hold them once the dialog is accepted.
  connect(ok, &QPushButton::clicked, this, [this] {
    Store();
    accept();
  });
}

bool TAdvancedOptionsForm::event(QEvent* e) {
  // every activation shows the stored values again, dropping arrows not confirmed with OK
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) LoadFields();
  return QDialog::event(e);
}

void TAdvancedOptionsForm::LoadFields() {
  setWindowTitle(Qs(Text(kTextAdvanced, language_)));
  // Loading must not mark the caves modified, so the flag is saved here and put back after the
  // loop.
  const uint8_t modified = game_.caveSet.cavesModified;
  for (int i = 0; i < 6; ++i) {
    labels_[i]->setText(Qs(Text(kAdvancedFields[i].textEntry, language_)));
    // Blocks this field's signals for one loop pass only, so setRange and setValue do not reach
    // the modified handler.
    QSignalBlocker quiet(fields_[i]);
    // a stored byte outside the arrows' range is still shown as it is
    fields_[i]->setRange(std::min<int>(kAdvancedFields[i].minimum,
                                       game_.caves.PropertyAt(game_.play.caveNo, game_.play.levelNo,
                                                              kAdvancedFields[i].property)),
                         std::max<int>(kAdvancedFields[i].maximum,
                                       game_.caves.PropertyAt(game_.play.caveNo, game_.play.levelNo,
                                                              kAdvancedFields[i].property)));
    // Example: a stored 0 in a field whose minimum is 1 gets the range 0..255, so it shows 0
    // instead of being raised to 1.
    fields_[i]->setValue(game_.caves.PropertyAt(game_.play.caveNo, game_.play.levelNo, kAdvancedFields[i].property));
  }
  // The saved flag is put back even if something set it during the load.
  game_.caveSet.cavesModified = modified;
}

void TAdvancedOptionsForm::Store() {
  for (int i = 0; i < 6; ++i) {
    // Writes into the level shown now, by the current caveNo and levelNo; each spin box value is
    // narrowed to a byte.
    game_.caves.PropertyAt(game_.play.caveNo, game_.play.levelNo, kAdvancedFields[i].property) =
        uint8_t(fields_[i]->value());
  }
}

}  // namespace quarrion
