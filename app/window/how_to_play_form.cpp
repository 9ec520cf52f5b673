/*
 * Builds the how-to-play page. Element tiles and status-strip samples are painted into a
 * SoftwareSurface from the game's own image lists and animation tables, beside text sections for
 * the goal, the elements, the keys and the strip. THowToPlayForm owns one step counter that every
 * tile and sample reads through a const reference; its QTimer advances it with Step() and repaints
 * them. Build() replaces the scrolled page and the widgets below it each time, so ShowFor()
 * (modal) and Offer() (non-blocking, first start) both call it before starting the timer, and
 * hideEvent() stops the timer.
 */
#include "app/window/how_to_play_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/media/headless_media.h"
#include "app/platform/qt_media.h"
#include "app/platform/qt_text.h"
#include "app/texts/comfort_texts.h"
#include "app/window/controls_form.h"
#include "view/anim_tables.h"
#include "view/font_text.h"
#include "view/view_state.h"

namespace quarrion {
namespace {

constexpr int kPlayerWalkingRight = 12;  // the PlayerAnim of a step to the right
constexpr int kShownTileSize = 48;       // smaller tiles are shown at a whole multiple of their size
constexpr int kStripWidth = 140;         // the strip's first fields, up to the value

// The tile's own size in the pack: the steel wall's, which every pack has.
int TileSizeOf(const ImageList& images) {
  const ImageItem* steel = images.Item(kSteelImage);
  // A pack without a steel image, or with one of zero width, falls back to 40 pixels, so no size
  // comes out zero.
  return steel != nullptr && steel->PatternWidth() > 0 ? steel->PatternWidth() : 40;
}

// Whole-number scale toward 48 pixels: a 16-pixel tile shows at 3x, a 40-pixel tile at 1x because
// 48/40 truncates, and anything larger also at 1x; the inner max keeps the division off zero.
int ShownScale(int tileSize) { return std::max(1, kShownTileSize / std::max(1, tileSize)); }

// The surface's pixels on the widget, each a whole square of screen pixels.
void PaintSurface(QWidget& widget, const SoftwareSurface& surface, int scale) {
  QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
  // The surface holds 16-bit pixels, which are converted into a 32-bit image before painting.
  ConvertRgb16(surface.Pixels(), image);
  QPainter painter(&widget);
  painter.fillRect(widget.rect(), Qt::black);
  // Drawing into a rectangle scale times larger turns each surface pixel into a scale-by-scale
  // square; the black fill covers any widget area beyond it.
  painter.drawImage(QRect(0, 0, surface.Width() * scale, surface.Height() * scale), image);
}

QLabel* Heading(QWidget* parent, std::string_view text) {
  auto* label = new QLabel(Qs(text), parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 3);
  label->setFont(font);
  label->setContentsMargins(0, 10, 0, 2);
  return label;
}

QLabel* Paragraph(QWidget* parent, std::string_view text, bool bold = false) {
  auto* label = new QLabel(Qs(text), parent);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace

int ShownTileItem(ShownElement element, int step) {
  // step & 15 picks the frame of the 16-entry tables, bit 4 marks the second round of the 32-step
  // loop and bit 3 flips every eight steps. For step 20: frame 4, second round, toggle 0, so the
  // exit shows kExitFlashImage.
  const std::size_t anim = std::size_t(step & 15);
  const bool secondRound = (step & 16) != 0;
  const int animToggle = (step >> 3) & 1;
  switch (element) {
    case ShownElement::Player: return PlayerAnimTable(kPlayerWalkingRight)[anim];
    case ShownElement::Dirt: return DirtImage(0, 0);
    case ShownElement::Boulder: return BoulderImage(0);
    case ShownElement::Diamond: return kDiamondAnim[anim];
    // closed, the exit is steel wall; open, it flashes as the game draws it
    case ShownElement::Exit: return secondRound ? kExitFlashImage + animToggle : kSteelImage;
    case ShownElement::BrickWall: return kBrickImage;
    case ShownElement::SteelWall: return kSteelImage;
    case ShownElement::Firefly: return kFireflyAnim[anim];
    case ShownElement::Butterfly: return kButterflyAnim[anim];
    case ShownElement::Amoeba: return kAmoebaAnim[anim];
    case ShownElement::Slime: return kSlimeAnim[anim];
    // asleep it is brick wall; woken it shimmers
    case ShownElement::MagicWall: return secondRound ? kMagicWallAnim[anim] : kBrickImage;
    case ShownElement::GrowingWall: return kBrickImage;
  }
  // Reached only for a value outside the listed elements.
  return kSteelImage;
}

// step is a reference to the form's counter, so the tile reads the current step at each paint and
// must not outlive the form.
ElementTile::ElementTile(QWidget* parent, const ImageList& images, ShownElement element, const int& step)
    : QWidget(parent), images_(images), element_(element), step_(step) {
  // The size is fixed so that the layout never stretches the tile away from its whole-pixel scale.
  setFixedSize(sizeHint());
}

QSize ElementTile::sizeHint() const {
  const int size = TileSizeOf(images_) * ShownScale(TileSizeOf(images_));
  return QSize(size, size);
}

void ElementTile::paintEvent(QPaintEvent*) {
  const int tile = TileSizeOf(images_);
  // Each paint redraws the tile from scratch in a surface of the pack's tile size, so a new step
  // shows on the next update.
  SoftwareSurface surface(tile, tile);
  surface.Fill(0);
  surface.Draw(images_, ShownTileItem(element_, step_), 0, 0, 0);
  PaintSurface(*this, surface, ShownScale(tile));
}

StripSample::StripSample(QWidget* parent, const ImageList& fonts, bool reached, const int& step)
    : QWidget(parent), fonts_(fonts), reached_(reached), step_(step) {
  setFixedSize(sizeHint());
}

QSize StripSample::sizeHint() const { return QSize(kStripWidth, kStatusHeight); }

void StripSample::paintEvent(QPaintEvent*) {
  // the places of the status strip's needed field, icons and value, as the game's strip has them
  SoftwareSurface surface(kStripWidth, kStatusHeight);
  surface.Fill(0);
  // The diamond icon animates on the same shared step as the tiles.
  const int icon = kDiamondIconAnim[std::size_t(step_ & 15)];
  // Before the needed diamonds are reached the strip shows the needed count 10 and the value 5;
  // once reached, two icons take the count's place and the value shown becomes 10.
  if (reached_) {
    surface.Draw(fonts_, icon, 0, 24, 2);
    surface.Draw(fonts_, icon, 0, 48, 2);
  } else {
    DrawFontText(surface, fonts_, 4, 0, PadNumber(10, 3), 0);
  }
  surface.Draw(fonts_, icon, 0, 74, 2);
  DrawFontText(surface, fonts_, 100, 0, PadNumber(reached_ ? 10 : 5, 2), 0);
  PaintSurface(*this, surface, 1);
}

THowToPlayForm::THowToPlayForm(QWidget* parent, const ImageList& images, const ImageList& fonts)
    : QDialog(parent), images_(images), fonts_(fonts) {
  setObjectName("THowToPlayForm");
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll_, 1);
  // 14 ms holds only until SetFrameInterval gives the game's own interval.
  animation_.setInterval(14);
  // Each tick advances the shared step and repaints every tile; the strip samples are kept in no
  // list, so they are found among the scroll area's children each time.
  connect(&animation_, &QTimer::timeout, this, [this] {
    Step();
    for (ElementTile* tile : tiles_) tile->update();
    for (StripSample* sample : scroll_->findChildren<StripSample*>()) sample->update();
  });
  resize(920, 680);
}

namespace {

// The bindable actions behind each line of the page's keys (the others are fixed commands).
std::vector<PlayAction> ActionsOfKeyLine(int line) {
  switch (line) {
    case 0: return {PlayAction::Up, PlayAction::Down, PlayAction::Left, PlayAction::Right};
    case 1: return {PlayAction::Fire};
    case 2: return {PlayAction::Restart};
    case 6: return {PlayAction::Hint};
    case 7: return {PlayAction::Rewind};
    case 8: return {PlayAction::Pause};
    default: return {};
  }
}

QString BoundKeys(const ActionBinding& binding, int language) {
  QStringList keys;
  // Unset slots are skipped; when every slot is unset, the text for kNoKey itself is shown instead
  // of an empty string.
  for (const KeyCode key : binding.keys)
    if (key != kNoKey) keys << ControlsForm::KeyText(key, language);
  return keys.isEmpty() ? ControlsForm::KeyText(kNoKey, language) : keys.join(", ");
}

// The line's keys as the player bound them; empty while they are the defaults the text names.
QString PlayersKeys(int line, const ControlBindings& controls, int language) {
  const std::vector<PlayAction> actions = ActionsOfKeyLine(line);
  const ControlBindings defaults = DefaultControls();
  bool changed = false;
  // A line counts as changed when any one of its actions has a key list that differs from the
  // default list.
  for (const PlayAction action : actions) changed = changed || controls[action].keys != defaults[action].keys;
  if (!changed) return {};
  // A one-action line shows just its keys; a line of several actions names each one before its
  // keys.
  if (actions.size() == 1) {
    const QString keys = BoundKeys(controls[actions.front()], language);
    return actions.front() == PlayAction::Rewind ? keys + ", F5, F9" : keys;  // quick save and load stay put
  }
  QStringList named;
  for (const PlayAction action : actions)
    named << Qs(ComfortTextOf(ComfortText(int(ComfortText::ActionUp) + int(action)), language)) + ": " +
                 BoundKeys(controls[action], language);
  return named.join("; ");
}

}  // namespace

// Any interval under 10, zero included, runs at 10 ms.
void THowToPlayForm::SetFrameInterval(int milliseconds) { animation_.setInterval(std::max(10, milliseconds)); }

void THowToPlayForm::Build(int language, bool firstStart) {
  setWindowTitle(Qs(HowToPlayTextOf(HowToPlayText::Title, language)));
  // Both the tile list and the checkbox pointer are reset because they point into widgets that
  // this rebuild deletes.
  tiles_.clear();
  askBefore_ = nullptr;
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  if (firstStart) column->addWidget(Paragraph(page, HowToPlayTextOf(HowToPlayText::Welcome, language), true));
  column->addWidget(Heading(page, HowToPlayTextOf(HowToPlayText::GoalHeading, language)));
  column->addWidget(Paragraph(page, HowToPlayTextOf(HowToPlayText::Goal, language)));

  column->addWidget(Heading(page, HowToPlayTextOf(HowToPlayText::ElementsHeading, language)));
  auto* elements = new QGridLayout;
  // Rounded up so the first column takes the odd element: with 13 elements, 7 rows, elements 0 to
  // 6 in grid columns 0 and 1 and elements 7 to 12 in columns 2 and 3.
  constexpr int kRows = (kShownElementCount + 1) / 2;  // two columns of elements
  for (int e = 0; e < kShownElementCount; ++e) {
    const ShownLine line = ElementLineOf(ShownElement(e), language);
    auto* tile = new ElementTile(page, images_, ShownElement(e), step_);
    tile->setObjectName(QString("ElementTile%1").arg(e));
    tiles_.push_back(tile);
    auto* text = Paragraph(page, "");
    // Names and lines are escaped because the label renders them as rich text inside the bold
    // markup.
    text->setText(QString("<b>%1</b><br>%2").arg(Qs(line.name).toHtmlEscaped(), Qs(line.line).toHtmlEscaped()));
    text->setObjectName(QString("ElementLine%1").arg(e));
    const int row = e % kRows;
    const int at = (e / kRows) * 2;
    elements->addWidget(tile, row, at, Qt::AlignTop);
    elements->addWidget(text, row, at + 1);
  }
  // Only the text columns 1 and 3 stretch, so the tiles keep their fixed width.
  elements->setColumnStretch(1, 1);
  elements->setColumnStretch(3, 1);
  elements->setHorizontalSpacing(10);
  column->addLayout(elements);

  column->addWidget(Heading(page, HowToPlayTextOf(HowToPlayText::KeysHeading, language)));
  auto* keys = new QGridLayout;
  for (int k = 0; k < kKeyLineCount; ++k) {
    const ShownLine line = KeyLineOf(k, language);
    auto* name = Paragraph(page, line.name, true);
    // A line whose keys the player changed shows those keys in place of its printed key name.
    if (const QString bound = PlayersKeys(k, controls_, language); !bound.isEmpty())
      name->setText(bound);
    name->setObjectName(QString("KeyName%1").arg(k));
    keys->addWidget(name, k, 0, Qt::AlignTop);
    keys->addWidget(Paragraph(page, line.line), k, 1);
  }
  keys->setColumnStretch(1, 1);
  keys->setColumnMinimumWidth(0, 220);
  column->addLayout(keys);
  column->addWidget(Paragraph(page, HowToPlayTextOf(HowToPlayText::KeysNote, language)));

  column->addWidget(Heading(page, HowToPlayTextOf(HowToPlayText::StripHeading, language)));
  auto* samples = new QHBoxLayout;
  // Both samples read step_, so they animate in step with the tiles.
  samples->addWidget(new StripSample(page, fonts_, false, step_));
  samples->addSpacing(20);
  samples->addWidget(new StripSample(page, fonts_, true, step_));
  samples->addStretch();
  column->addLayout(samples);
  column->addWidget(Paragraph(page, HowToPlayTextOf(HowToPlayText::Strip, language)));
  column->addStretch();
  scroll_->setWidget(page);  // the page before is deleted with it

  // the option and the button lie below the scrolled page, always in sight
  auto* outer = static_cast<QVBoxLayout*>(layout());
  // Item 0 is the scroll area; each later item, the previous checkbox and close button, is taken
  // out and its widget deleted, so repeated builds don't stack buttons.
  while (outer->count() > 1) {
    QLayoutItem* item = outer->takeAt(1);
    delete item->widget();
    delete item;
  }
  if (firstStart) {
    askBefore_ = new QCheckBox(Qs(HowToPlayTextOf(HowToPlayText::AskBefore, language)), this);
    askBefore_->setObjectName("AskBeforeEnding");
    outer->addWidget(askBefore_);
  }
  auto* close = new QPushButton(Qs(HowToPlayTextOf(HowToPlayText::Close, language)), this);
  close->setObjectName("HowToPlayClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  outer->addWidget(close, 0, Qt::AlignRight);
  // as tall as the page where the display allows, so it reads without scrolling
  const QScreen* display = parentWidget() != nullptr ? parentWidget()->screen() : screen();
  // Nine tenths of the available height, or 680 when no screen is known.
  const int room = display != nullptr ? display->availableGeometry().height() * 9 / 10 : 680;
  // The page's height at the dialog's width less 60, or its size hint when the page has no
  // height-for-width.
  const int pageHeight = page->hasHeightForWidth() ? page->heightForWidth(width() - 60) : page->sizeHint().height();
  // Room is added for twice the close button's height plus 60, then the result is held between 480
  // and the screen's room: room 972 and a page of 1400 give 972.
  const int wanted = pageHeight + 2 * close->sizeHint().height() + 60;
  resize(width(), std::max(480, std::min(room, wanted)));
}

void THowToPlayForm::ShowFor(int language) {
  if (isVisible()) hide();  // the first start's page, shown again as the modal one
  // Rebuilt each time so that a change of language or of keys shows.
  Build(language, false);
  animation_.start();
  exec();
}

void THowToPlayForm::Offer(int language, bool askBefore, std::function<void(bool)> askChanged) {
  if (isVisible()) return;  // already open, from F2 or the help
  Build(language, true);
  // Build with firstStart made the checkbox just now, so askBefore_ is set here.
  askBefore_->setChecked(askBefore);
  askChanged_ = std::move(askChanged);
  // Connected after setChecked, so setting the starting state does not call askChanged; each build
  // has a new checkbox, so no connection is made twice.
  connect(askBefore_, &QCheckBox::toggled, this, [this](bool on) {
    if (askChanged_) askChanged_(on);
  });
  setWindowModality(Qt::NonModal);  // the game's window goes on behind it
  animation_.start();
  show();
  raise();
  activateWindow();
}

void THowToPlayForm::hideEvent(QHideEvent* event) {
  // Stopping here covers every way the page goes away, including the hide() in ShowFor, so the
  // timer never ticks for a hidden page.
  animation_.stop();
  QDialog::hideEvent(event);
}

}  // namespace quarrion
