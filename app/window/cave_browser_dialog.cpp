/*
 * Builds a modal list of every playable level in the set, one row each with a preview picture and
 * text giving its name, needs, unassisted bests and par, and reports which row was picked. The
 * constructor fills levels_ and hasExit_ in the same order as it adds the list rows, so one row
 * number indexes all three. Play, Enter, item activation and the pad's fire all go through
 * Choose(false), and Watch goes through Choose(true), which works only on rows whose bests show an
 * exit. After the dialog closes, Chosen and WatchChosen read what Choose stored.
 */
#include "app/window/cave_browser_dialog.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/platform/qt_text.h"
#include "app/texts/records_window_texts.h"
#include "view/level_preview.h"

namespace quarrion {
namespace {

constexpr int kPreviewCellPixels = 4;  // 160 × 88 pixels a level
constexpr int kPadPollMs = 60;

// Finds the unassisted bests of one level by a linear scan. Assisted entries are skipped, so a
// level with only assisted runs gives null and shows as having no exit.
const LevelBests* BestsOf(const std::vector<LevelBests>& bests, int cave, int level) {
  for (const LevelBests& b : bests)
    if (b.cave == cave && b.level == level && !b.assisted) return &b;
  return nullptr;
}

// Builds a row's text of up to four lines. The first line is the letter and level number, with the
// cave's name in this language if the names file has one. Next come the diamonds needed and the
// cave time, then the bests or a no-exit note, and last the par when a stored solution exists. For
// cave 2, level 0 the first line gets letter "C" and number "1".
QString EntryText(const CaveSet& caves, const CaveNames& names, int cave, int level, const LevelBests* bests,
                  const LevelPar* par, int language) {
  const std::string letter(1, char('A' + cave));
  QString text = Qs(RecordsTextWith(RecordsText::BrowserLevel, language, letter, std::to_string(level + 1)));
  if (const CaveName* name = names.Find(cave, language)) text += QStringLiteral(" \u2014 ") + Qs(name->name);
  text += '\n' + Qs(RecordsTextWith(RecordsText::BrowserNeeded, language,
                                    std::to_string(caves.PropertyAt(cave, level, PropDiamondsNeeded)),
                                    std::to_string(caves.PropertyAt(cave, level, PropCaveTime))));
  if (bests != nullptr && bests->exits > 0) {
    text += '\n' + Qs(RecordsTextWith(RecordsText::BrowserBests, language, std::to_string(bests->bestScore),
                                      std::to_string(bests->leastClock), std::to_string(bests->fewestMoves)));
  } else {
    text += '\n' + Qs(RecordsTextOf(RecordsText::BrowserNoExit, language));
  }
  if (par != nullptr) text += '\n' + Qs(RecordsTextWith(RecordsText::BrowserPar, language, std::to_string(par->clock)));
  return text;
}

}  // namespace

CaveBrowserDialog::CaveBrowserDialog(QWidget* parent, const CaveSet& caves, const CaveNames& names,
                                     const std::vector<LevelBests>& bests, const std::vector<LevelPar>& pars,
                                     int language, Input* pad)
    : QDialog(parent), pad_(pad) {
  setObjectName("CaveBrowser");
  setWindowTitle(Qs(RecordsTextOf(RecordsText::BrowserCaption, language)));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("CaveList");
  // one level a row, its picture beside its texts: up and down (or the pad) move through the set
  list_->setViewMode(QListView::ListMode);
  list_->setIconSize(QSize(160, 88));
  list_->setSpacing(3);
  list_->setUniformItemSizes(true);
  list_->setMinimumSize(560, 470);
  for (int cave = 0; cave < kCaveCount; ++cave) {
    for (int level = 0; level < kLevelCount; ++level) {
      if (!IsCavePlayable(caves, cave, level)) continue;
      const LevelPreview preview = DrawLevelPreview(caves, cave, level, kPreviewCellPixels);
      // The image wraps the preview's pixel buffer without copying it, at four bytes a pixel per
      // row. QPixmap::fromImage makes the copy the icon keeps, while preview is still alive.
      const QImage image(reinterpret_cast<const uchar*>(preview.pixels.data()), preview.width, preview.height,
                         preview.width * 4, QImage::Format_ARGB32);
      const LevelBests* levelBests = BestsOf(bests, cave, level);
      auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)),
                                       EntryText(caves, names, cave, level, levelBests, ParOf(pars, cave, level), language), list_);
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      levels_.push_back({cave, level});
      hasExit_.push_back(levelBests != nullptr && levelBests->exits > 0);
    }
  }
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* play = buttons->addButton(Qs(RecordsTextOf(RecordsText::BrowserPlay, language)), QDialogButtonBox::AcceptRole);
  play->setObjectName("BrowserPlay");
  watchButton_ = buttons->addButton(Qs(RecordsTextOf(RecordsText::BrowserWatch, language)), QDialogButtonBox::ActionRole);
  watchButton_->setObjectName("BrowserWatch");
  connect(play, &QPushButton::clicked, this, [this] { Choose(false); });
  connect(watchButton_, &QPushButton::clicked, this, [this] { Choose(true); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemActivated, this, [this] { Choose(false); });
  // Watch follows the current row. Select(0) below fires this too, so the first row's Watch state
  // is set before the dialog shows. With no rows nothing is selected and Choose ignores both
  // buttons.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    watchButton_->setEnabled(row >= 0 && row < int(hasExit_.size()) && hasExit_[std::size_t(row)]);
  });
  layout->addWidget(buttons);
  play->setDefault(true);
  if (!levels_.empty()) Select(0);
  list_->setFocus();
  if (pad_ != nullptr) {
    pad_->Poll();
    lastPad_ = pad_->States();  // a button still held from before the dialog chooses nothing
    padTimer_.setInterval(kPadPollMs);
    connect(&padTimer_, &QTimer::timeout, this, [this] { PollPad(); });
    padTimer_.start();
  }
}

void CaveBrowserDialog::Select(int index) {
  // Out-of-range indexes are ignored, so stepping past either end of the list leaves the selection
  // where it is.
  if (index < 0 || index >= int(levels_.size())) return;
  list_->setCurrentRow(index);
}

bool CaveBrowserDialog::Chosen(BrowserLevel& level) const {
  if (chosen_ < 0) return false;
  level = levels_[std::size_t(chosen_)];
  return true;
}

void CaveBrowserDialog::Choose(bool watch) {
  const int row = list_->currentRow();
  // With no current row nothing is chosen and the dialog stays open. Watch is refused on a row
  // without a recorded exit, however it is triggered.
  if (row < 0 || row >= int(levels_.size())) return;
  if (watch && !hasExit_[std::size_t(row)]) return;
  chosen_ = row;
  watch_ = watch;
  accept();
}

void CaveBrowserDialog::PollPad() {
  pad_->Poll();
  const InputState now = pad_->States();
  // up and down step a level, left and right a cave (the five levels of one)
  const int row = list_->currentRow();
  // Each direction acts only on the poll where it goes from released to pressed, so holding it
  // steps once. Left and right move kLevelCount rows, clamped to the first and last row.
  if (now.up && !lastPad_.up) Select(row - 1);
  if (now.down && !lastPad_.down) Select(row + 1);
  if (now.left && !lastPad_.left) Select(std::max(0, row - kLevelCount));
  if (now.right && !lastPad_.right) Select(std::min(LevelCount() - 1, row + kLevelCount));
  // Either button1 or ctrl counts as fire. lastPad_ is stored before Choose runs, so the same
  // press is not seen again.
  const bool fire = now.button1 || now.ctrl;
  const bool wasFire = lastPad_.button1 || lastPad_.ctrl;
  lastPad_ = now;
  if (fire && !wasFire) Choose(false);
}

}  // namespace quarrion
