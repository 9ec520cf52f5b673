/*
 * Builds the editor panel's widgets at fixed pixel positions from a placement table, keeps each in
 * a map by object name, and fits their captions to the room they have in any language. The
 * constructor makes, per field of kEdits, an optional label, a line edit and an arrow pair, then
 * the generator labels, the command buttons, the cave/level label, the Demo radio and the cursor
 * line, and leaves everything hidden and disabled. Typing goes out through the edited callback and
 * is rolled back to lastTexts_ when refused; arrows and buttons report through arrow and clicked.
 * ShowTexts refreshes lastTexts_ from the model, and ApplyTexts sets a language's captions and
 * then refits them.
 */
#include "app/window/editor_panel.h"

#include <QAbstractButton>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "app/platform/qt_text.h"
#include "app/texts/editor_texts.h"

namespace quarrion {
namespace {

// Also the top of the generator labels and the highest a two-line property label may start.
constexpr int kEditorSurfaceBottom = 472;  // the panel starts below the drawing surface
// Generator labels fill the strip from the surface bottom down to here: 486 - 472 = 14 pixels.
constexpr int kGeneratorFieldY = 486;      // below the generator labels, above the buttons at 502

// One panel field's placement: object names of its edit, up-down and label, the label's corner,
// the edit's rectangle, and the up-down's x and width (it shares the edit's y and height).
struct EditPlace {
  const char* edit;
  const char* upDown;
  const char* label;  // nullptr for the generator edits
  int labelX, labelY;
  int x, y, width, height;
  int upDownX, upDownWidth;
  bool bold;
  bool horizontal;
  bool forwardsKeys;
};

// In the order of the model's panel fields.
constexpr EditPlace kEdits[kPanelFieldCount] = {
    {"Editor_Edit_CaveTime", "Editor_UpDown_CaveTime", "Editor_Label_CaveTime", 8, 476, 76, 474, 30, 17, 106, 33, true, true, true},
    {"Editor_Edit_MagicTime", "Editor_UpDown_MagicTime", "Editor_Label_MagicTime", 8, 494, 76, 492, 30, 17, 106, 32, false, true, true},
    {"Editor_Edit_AmoebaTime", "Editor_UpDown_AmoebaTime", "Editor_Label_AmoebaTime", 8, 512, 76, 510, 30, 17, 106, 32, false, true, true},
    {"Editor_Edit_Diamonds", "Editor_UpDown_Diamonds", "Editor_Label_Diamonds", 146, 476, 200, 474, 30, 17, 230, 32, false, true, true},
    {"Editor_Edit_Value", "Editor_UpDown_Value", "Editor_Label_Value", 146, 494, 200, 492, 30, 17, 230, 32, false, true, true},
    {"Editor_Edit_Bonus", "Editor_UpDown_Bonus", "Editor_Label_Bonus", 146, 512, 200, 510, 30, 17, 230, 32, false, true, true},
    // the generator's fields sit lower than the design has them, under their labels
    {"RandElement0", "RandElement_UpDown0", nullptr, 0, 0, 564, kGeneratorFieldY, 30, 16, 594, 14, true, false, false},
    {"RandElement1", "RandElement_UpDown1", nullptr, 0, 0, 620, kGeneratorFieldY, 30, 16, 650, 14, false, false, false},
    {"RandElement2", "RandElement_UpDown2", nullptr, 0, 0, 664, kGeneratorFieldY, 30, 16, 694, 14, false, false, false},
    {"RandElement3", "RandElement_UpDown3", nullptr, 0, 0, 708, kGeneratorFieldY, 30, 16, 738, 14, false, false, false},
    {"RandElement4", "RandElement_UpDown4", nullptr, 0, 0, 752, kGeneratorFieldY, 30, 16, 782, 14, false, false, false},
};
// kEdits entries 6..10 are the generator's; their label member is nullptr and their labels are
// made separately.
constexpr int kFirstGeneratorField = 6;
constexpr int kGeneratorFieldCount = 5;
// The labelY values of the property rows step by this (476, 494, 512); FitLabel keeps a wrapped
// label above the next row's edit with it.
constexpr int kRowPitch = 18;  // the property edits' rows

// English captions; the window's language routine sets them again in the language in force.
constexpr const char* kLabelCaptions[6] = {"Cave Time", "Magic Time", "Amoeba Time", "Diamonds", "Value", "Bonus"};

// Sized in pixels, not points, so text matches the fixed pixel geometry of the panel.
QFont PanelFont(bool bold, int pixels = 11) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The panel font at its size when the text fits the room; otherwise narrowed, then smaller,
// until it does (a few German and Polish captions are far longer than the English ones).
QFont FittingFont(const QString& text, int room, int pixels) {
  // Font is reused across tries; only size and stretch change on each attempt.
  QFont font = PanelFont(false, pixels);
  // Each size tries stretches 100, 95 ... 60 before the next smaller size; at 11 pixels that is
  // nine tries before 10 pixels.
  for (int size = pixels; size >= 7; --size) {
    for (int stretch = 100; stretch >= 60; stretch -= 5) {
      font.setPixelSize(size);
      font.setStretch(stretch);
      if (QFontMetrics(font).horizontalAdvance(text) <= room) return font;
    }
  }
  // Nothing fitted: the last try, 7 pixels at 60 % stretch, is returned anyway.
  return font;
}

// A label on one line when a slightly narrowed font lets it fit; otherwise on two lines centred
// on its row ("Diamanten Zufall"), and only as a last resort narrowed and shrunk further.
void FitLabel(QLabel* label, int x, int y, int room) {
  // The label's current text, so the caption must be set before fitting.
  const QString text = label->text();
  QFont font = PanelFont(false, 10);
  // One line at 10 pixels, narrowed at most to 85 %; the height is that of one unwrapped line.
  for (int stretch = 100; stretch >= 85; stretch -= 5) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(text) > room) continue;
    label->setWordWrap(false);
    label->setFont(font);
    label->setGeometry(x, y, room, QFontMetrics(font).boundingRect(QRect(0, 0, room, 1000), 0, text).height());
    return;
  }
  // two lines must stay in their own row: the second line beside the next row's edit would read
  // as that row's label ("Diamanten" over "Zufall" over "Wert")
  for (int pixels = 9; pixels >= 7 && text.contains(' '); --pixels) {
    font = PanelFont(false, pixels);
    const QFontMetrics metrics(font);
    const QRect twoLines = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
    const int oneLine = metrics.boundingRect(QRect(0, 0, room, 1000), 0, text).height();
    // Rejects a text that still overflows the room or needs a third line.
    if (twoLines.width() > room || twoLines.height() > 2 * oneLine) continue;
    const int height = twoLines.height();
    // Centres the block on the row's first line but not above the surface. With a line height of
    // 11 and a block of 22, row y 494 gives 494 + 5 - 11 = 488, ending at 510, which is not past
    // 494 + 16, so it fits.
    const int top = std::max(kEditorSurfaceBottom, y + metrics.height() / 2 - height / 2);
    // For row 476 the same numbers give 470, clamped to 472, ending at 494 past 492, so a smaller
    // size is tried.
    if (top + height > y + kRowPitch - 2) continue;  // the next row's edit starts there
    label->setWordWrap(true);
    label->setFont(font);
    label->setGeometry(x, top, room, height);
    return;
  }
  // Last resort: back to one line with FittingFont's wider range of narrowing and shrinking.
  label->setWordWrap(false);
  label->setFont(FittingFont(text, room, 10));
  label->setGeometry(x, y, room, label->fontMetrics().boundingRect(QRect(0, 0, room, 1000), 0, text).height());
}

}  // namespace

// less_ sends -1 and more_ +1 to onArrow.
UpDownButtons::UpDownButtons(QWidget* parent, bool horizontal, std::function<void(int)> onArrow)
    : QWidget(parent), horizontal_(horizontal), less_(new QToolButton(this)), more_(new QToolButton(this)) {
  less_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
  more_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
  for (QToolButton* button : {less_, more_}) {
    // Clicking an arrow leaves the focus where it was, so the edit keeps it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);  // held down it keeps counting
  }
  connect(less_, &QToolButton::clicked, this, [onArrow] { onArrow(-1); });
  connect(more_, &QToolButton::clicked, this, [onArrow] { onArrow(+1); });
}

// Splits the widget between the two arrows; an odd width gives the extra pixel to the second, e.g.
// 33 becomes 16 and 17. Vertically the up arrow is on top.
void UpDownButtons::resizeEvent(QResizeEvent*) {
  const int w = width(), h = height();
  if (horizontal_) {
    less_->setGeometry(0, 0, w / 2, h);
    more_->setGeometry(w / 2, 0, w - w / 2, h);
  } else {
    more_->setGeometry(0, 0, w, h / 2);
    less_->setGeometry(0, h / 2, w, h - h / 2);
  }
}

EditorPanelControls::EditorPanelControls(QWidget* parent, Callbacks callbacks)
    : callbacks_(std::move(callbacks)), parent_(parent) {
  for (int field = 0; field < kPanelFieldCount; ++field) {
    const EditPlace& place = kEdits[field];
    if (place.label != nullptr) {
      // English until ApplyTexts; its final place and size come from FitCaptions at the end of the
      // constructor.
      auto* label = new QLabel(QString::fromLatin1(kLabelCaptions[field]), parent);
      label->setObjectName(place.label);
      label->setFont(PanelFont(false, 10));
      label->move(place.labelX, place.labelY);
      label->adjustSize();
      controls_[place.label] = label;
    }
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(place.edit);
    edit->setFont(PanelFont(place.bold));
    edit->setGeometry(place.x, place.y, place.width, place.height);
    edit->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    edit->setTextMargins(0, 0, 0, 0);
    // textEdited fires only for user typing, not for setText, so the rollback below does not call
    // the handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, field, edit](const QString& text) {
      if (callbacks_.edited && !callbacks_.edited(field, text.toStdString())) {
        // One left of the refused character, so the cursor stays where the typing was, at least 0.
        const int cursor = edit->cursorPosition() - 1;
        edit->setText(lastTexts_[std::size_t(field)]);
        edit->setCursorPosition(std::max(0, cursor));
        return;
      }
      // Without an edited callback every text is accepted and remembered.
      lastTexts_[std::size_t(field)] = text;
    });
    edits_[std::size_t(field)] = edit;
    controls_[place.edit] = edit;
    // True only for the six property edits; generator edits keep their keys.
    if (place.forwardsKeys) keyForwarding_.push_back(edit);
    auto* upDown = new UpDownButtons(parent, place.horizontal, [this, field](int delta) {
      if (callbacks_.arrow) callbacks_.arrow(field, delta);
    });
    upDown->setObjectName(place.upDown);
    upDown->setGeometry(place.upDownX, place.y, place.upDownWidth, place.height);
    controls_[place.upDown] = upDown;
  }
  for (int g = 0; g < kGeneratorFieldCount; ++g) {
    const EditPlace& place = kEdits[kFirstGeneratorField + g];
    auto* label = new QLabel(parent);
    label->setObjectName(QString("RandElement_Label%1").arg(g));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Each label spans its edit and up-down: for RandElement0, from 564 to 594 + 14 = 608, 44
    // wide.
    label->setGeometry(place.x, kEditorSurfaceBottom, place.upDownX + place.upDownWidth - place.x,
                       kGeneratorFieldY - kEditorSurfaceBottom);
    controls_[label->objectName().toStdString()] = label;
    generatorLabels_[std::size_t(g)] = label;
  }
  // English captions; ApplyTexts replaces them, and the key given to clicked is the object name.
  AddButton("Editor_Button_IncCave", 268, 474, 69, 25, true)->setText("Cave +");
  AddButton("Editor_Button_DecCave", 268, 502, 69, 25, true)->setText("Cave -");
  AddButton("Editor_Button_IncLevel", 400, 474, 69, 25, true)->setText("Level +");
  AddButton("Editor_Button_DecLevel", 400, 502, 69, 25, true)->setText("Level -");
  // Kept so the key filter can move the focus here from the Demo indicator.
  testCave_ = AddButton("Editor_Button_TestCave", 400, 445, 57, 23, true);
  testCave_->setText("Cave test");
  QPushButton* copy = AddButton("Editor_Button_Copy", 460, 445, 55, 23, false);
  copy->setText("Copy");
  copy->setToolTip("Cave copy");
  QPushButton* paste = AddButton("Editor_Button_Paste", 515, 445, 55, 23, false);
  paste->setText("Paste");
  paste->setToolTip("Cave paste");
  AddButton("Editor_Button_Random", 476, 474, 77, 25, true)->setText("Random");
  AddButton("Editor_Button_ClearCave", 476, 502, 77, 25, false)->setText("Clear cave");
  AddButton("Editor_Button_Advanced", 570, 502, 95, 25, true)->setText("Advanced");
  AddButton("Editor_Button_GenerateCave", 670, 502, 127, 25, false)->setText("Cave generator");

  // Placeholder until ShowCaveLevel sets the real text.
  caveLevel_ = new QLabel("A/1", parent);
  caveLevel_->setObjectName("Editor_Label_CaveLevel");
  caveLevel_->setFont(PanelFont(false, 32));
  caveLevel_->setAlignment(Qt::AlignCenter);
  caveLevel_->setGeometry(339, 472, 59, 40);
  controls_["Editor_Label_CaveLevel"] = caveLevel_;

  demo_ = new QRadioButton("Demo", parent);
  demo_->setObjectName("DRadio");
  demo_->setFont(PanelFont(false));
  demo_->setGeometry(346, 512, 53, 13);
  // Not grouped with other radio buttons of the parent, so ShowCaveLevel can uncheck it freely.
  demo_->setAutoExclusive(false);
  controls_["DRadio"] = demo_;

  // Language 0 at first; ApplyTexts sets them again for the language in force.
  ShowGeneratorLabels(0);
  cursorLine_ = new QLabel(parent);
  cursorLine_->setObjectName("Editor_Label_Cursor");
  cursorLine_->setFont(PanelFont(false));
  // The client width less 8 pixels each side: 784.
  cursorLine_->setGeometry(8, 530, kEditorClientWidth - 16, 14);
  controls_["Editor_Label_Cursor"] = cursorLine_;
  FitCaptions();
  // Hidden and disabled until the editor calls SetActive(true).
  SetActive(false);
}

// Copies name into key so the click handler does not depend on the caller's string.
QPushButton* EditorPanelControls::AddButton(const char* name, int x, int y, int w, int h, bool forwardsKeys) {
  auto* button = new QPushButton(parent_);
  button->setObjectName(name);
  button->setFont(PanelFont(false));
  button->setGeometry(x, y, w, h);
  button->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  button->setAutoDefault(false);
  const std::string key = name;
  QObject::connect(button, &QPushButton::clicked, button, [this, key] {
    if (callbacks_.clicked) callbacks_.clicked(key);
  });
  controls_[name] = button;
  if (forwardsKeys) keyForwarding_.push_back(button);
  return button;
}

// nullptr for an unknown name; ApplyTexts skips list entries that are not panel controls.
QWidget* EditorPanelControls::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// Returns a copy of the list.
std::vector<QWidget*> EditorPanelControls::KeyForwarding() const { return keyForwarding_; }

bool EditorPanelControls::ForwardsKeys(const QObject* control) const {
  return std::find(keyForwarding_.begin(), keyForwarding_.end(), control) != keyForwarding_.end();
}

// lastTexts_ takes the model's text first, so a later refused edit restores it.
void EditorPanelControls::ShowTexts(const EditorPanel& panel) {
  for (int field = 0; field < kPanelFieldCount; ++field) {
    const QString text = QString::fromStdString(panel.texts[std::size_t(field)]);
    lastTexts_[std::size_t(field)] = text;
    QLineEdit* edit = edits_[std::size_t(field)];
    // setText only on a change, so an unchanged edit keeps its cursor place.
    if (edit->text() != text) edit->setText(text);
  }
}

void EditorPanelControls::ShowCaveLevel(const CaveLevelLabel& label) {
  caveLevel_->setText(QString::fromStdString(label.text));
  QPalette palette = caveLevel_->palette();
  palette.setColor(QPalette::WindowText, label.red ? QColor(255, 0, 0) : QColor(0, 0, 255));
  caveLevel_->setPalette(palette);
  demo_->setChecked(label.demo);
  // Demo is enabled only while checked; SetActive never enables it, so this is what does.
  demo_->setEnabled(label.demo);
}

void EditorPanelControls::ShowCursorLine(const QString& text) {
  if (cursorLine_->text() != text) cursorLine_->setText(text);
}

void EditorPanelControls::FitCaptions() {
  for (int field = 0; field < kPanelFieldCount; ++field) {
    const EditPlace& place = kEdits[field];
    if (place.label == nullptr) continue;
    auto* label = static_cast<QLabel*>(controls_[place.label]);
    // E.g. Cave Time 76 - 8 - 2 = 66 pixels, Diamonds 200 - 146 - 2 = 52.
    const int room = place.x - place.labelX - 2;  // up to the edit it names
    FitLabel(label, place.labelX, place.labelY, room);
  }
  for (const auto& [name, control] : controls_) {
    auto* button = qobject_cast<QPushButton*>(control);
    if (button == nullptr) continue;
    // E.g. Random, 77 wide, gets 69 pixels for its caption.
    button->setFont(FittingFont(button->text(), button->width() - 8, 11));  // inside the button's frame
  }
}

void EditorPanelControls::ShowGeneratorLabels(int language) {
  for (int g = 0; g < kGeneratorFieldCount; ++g) {
    QLabel* label = generatorLabels_[std::size_t(g)];
    label->setText(Qs(GeneratorFieldLabel(g, language)));
    // Generator labels start from 9 pixels and fit the full label width; FitCaptions leaves them
    // alone.
    label->setFont(FittingFont(label->text(), label->width(), 9));
  }
}

void EditorPanelControls::ApplyTexts(const LanguageView& texts, int language) {
  ShowGeneratorLabels(language);
  for (const ControlText& text : texts.texts) {
    QWidget* control = Control(std::string(text.control));
    if (control == nullptr) continue;
    // A hint becomes a tooltip; any other text is the caption.
    if (text.property == TextProperty::Hint) {
      control->setToolTip(Qs(text.text));
      continue;
    }
    const QString caption = Qs(text.text);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(caption);
    // Any button, including the Demo radio.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(caption);
  }
  // Refitting is needed because the new captions may be longer.
  FitCaptions();
}

void EditorPanelControls::SetActive(bool active) {
  // Everything is shown or hidden together.
  for (const auto& [name, control] : controls_) {
    control->setVisible(active);
    // in the editor the indicator follows the cave's demo; outside it nothing may take input
    if (name != "DRadio" || !active) control->setEnabled(active);
  }
}

}  // namespace quarrion
