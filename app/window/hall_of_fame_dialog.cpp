/*
 * Builds the hall-of-fame dialog from a HallOfFameView: an optional name field above a read-only
 * five-column table of the entries, then an OK button. The constructor fills everything at once.
 * The row whose one-based place equals view.place is set in bold and selected, and while a name is
 * asked that row shows the offered name instead of the stored one. Name() reads the field back
 * after the dialog closes, so it returns something only when the view asked for a name.
 */
#include "app/window/hall_of_fame_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/platform/qt_text.h"
#include "app/texts/records_window_texts.h"

namespace quarrion {

HallOfFameDialog::HallOfFameDialog(QWidget* parent, const HallOfFameView& view) : QDialog(parent) {
  setObjectName("HallOfFame");
  const int language = view.language;
  setWindowTitle(Qs(RecordsTextOf(RecordsText::HallCaption, language)));
  auto* layout = new QVBoxLayout(this);
  if (view.askName) {
    layout->addWidget(new QLabel(Qs(RecordsTextOf(RecordsText::HallNameQuestion, language)), this));
    name_ = new QLineEdit(Qs(view.offeredName), this);
    name_->setObjectName("HallName");
    name_->setMaxLength(40);
    name_->selectAll();
    layout->addWidget(name_);
  }
  // Rows follow view.entries in order, so the row index plus one is the place in the first column;
  // no entries give an empty table with the empty-note label added below it.
  table_ = new QTableWidget(int(view.entries.size()), 5, this);
  table_->setObjectName("HallTable");
  table_->setHorizontalHeaderLabels({Qs(RecordsTextOf(RecordsText::HallPlace, language)),
                                     Qs(RecordsTextOf(RecordsText::HallName, language)),
                                     Qs(RecordsTextOf(RecordsText::HallScore, language)),
                                     Qs(RecordsTextOf(RecordsText::HallCaves, language)),
                                     Qs(RecordsTextOf(RecordsText::HallDate, language))});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int row = 0; row < int(view.entries.size()); ++row) {
    const GameRecord& game = view.entries[std::size_t(row)];
    // the new entry shows the name being asked for until it is given
    const bool fresh = row + 1 == view.place;
    const std::string name = fresh && view.askName ? view.offeredName : game.name;
    // playedAt is taken as seconds since the Unix epoch and shown in local time.
    const QString date = QDateTime::fromSecsSinceEpoch(game.playedAt).toString("yyyy-MM-dd hh:mm");
    const QString cells[5] = {QString::number(row + 1), Qs(name), QString::number(game.score),
                              QString::number(game.cavesReached), date};
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // Only the name column keeps the default left alignment; the numbers and the date line up on
      // the right.
      if (column != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (fresh) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      table_->setItem(row, column, item);
    }
  }
  // view.place is one-based and zero means no new entry: place 3 selects row 2.
  if (view.place > 0) table_->selectRow(view.place - 1);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setMinimumSize(460, 330);
  layout->addWidget(table_);
  if (view.entries.empty()) layout->addWidget(new QLabel(Qs(RecordsTextOf(RecordsText::HallEmpty, language)), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // The field's text was selected when it was made, so typing at once replaces the offered name.
  if (name_ != nullptr) name_->setFocus();
}

std::string HallOfFameDialog::Name() const {
  // Blanks around the name are trimmed, so a name of spaces only comes back empty.
  return name_ != nullptr ? name_->text().trimmed().toStdString() : std::string();
}

}  // namespace quarrion
