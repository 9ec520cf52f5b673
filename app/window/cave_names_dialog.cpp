/*
 * Shows a small form for one cave: one row per language with that language's own name, and two
 * line edits for the cave's name and line, both filled from the entries passed in. fields_
 * remembers each row's pair of edits, so Entries can read them back in the same language order
 * once the dialog is accepted. Nothing is checked here.
 */
#include "app/window/cave_names_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/platform/qt_text.h"
#include "app/texts/cave_name_texts.h"
#include "app/texts/comfort_texts.h"

namespace quarrion {
namespace {

// Each language by its own name, as the Language menu shows it.
constexpr const char* kLanguageNames[kCaveNameLanguages] = {"English", "Deutsch", "Polski"};

}  // namespace

CaveNamesDialog::CaveNamesDialog(QWidget* parent, int cave, const CaveNameEntries& names, int language)
    : QDialog(parent) {
  setObjectName("CaveNames");
  // The cave number becomes its letter in the title's placeholder, so cave 0 reads A.
  setWindowTitle(Qs(CaveNameTextOf(CaveNameText::Title, language)).arg(QChar('A' + cave)));
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("<b>" + Qs(CaveNameTextOf(CaveNameText::NameColumn, language)).toHtmlEscaped() + "</b>"),
                  0, 1);
  grid->addWidget(new QLabel("<b>" + Qs(CaveNameTextOf(CaveNameText::LineColumn, language)).toHtmlEscaped() + "</b>"),
                  0, 2);
  for (int l = 0; l < kCaveNameLanguages; ++l) {
    grid->addWidget(new QLabel(QString::fromLatin1(kLanguageNames[l])), l + 1, 0);
    // names is indexed by the same language number as the rows, from 0 to kCaveNameLanguages - 1.
    const CaveName& entry = names[std::size_t(l)];
    auto* name = new QLineEdit(Qs(entry.name), this);
    auto* line = new QLineEdit(Qs(entry.line), this);
    name->setObjectName(QString("CaveName%1").arg(l));
    line->setObjectName(QString("CaveLine%1").arg(l));
    // the limits are in bytes; a field longer than that in letters can never be kept
    name->setMaxLength(int(kMaxCaveNameBytes));
    line->setMaxLength(int(kMaxCaveLineBytes));
    name->setCursorPosition(0);  // a long line reads from its start
    line->setCursorPosition(0);
    name->setMinimumWidth(200);
    line->setMinimumWidth(420);
    grid->addWidget(name, l + 1, 1);
    grid->addWidget(line, l + 1, 2);
    fields_[std::size_t(l)] = {name, line};
  }
  // Only the line column widens with the dialog; the label and name columns keep their natural
  // widths.
  grid->setColumnStretch(2, 1);
  column->addLayout(grid);
  auto* hint = new QLabel(Qs(CaveNameTextOf(CaveNameText::Hint, language)), this);
  hint->setWordWrap(true);
  column->addWidget(hint);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Qs(ComfortTextOf(ComfortText::Ok, language)));
  buttons->button(QDialogButtonBox::Cancel)->setText(Qs(ComfortTextOf(ComfortText::Cancel, language)));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

// Copies each language's current field texts as UTF-8 strings, the name from column 0 and the line
// from column 1. Whether the dialog was accepted is left for the caller to judge.
CaveNameEntries CaveNamesDialog::Entries() const {
  CaveNameEntries entries;
  for (int l = 0; l < kCaveNameLanguages; ++l)
    entries[std::size_t(l)] = {fields_[std::size_t(l)][0]->text().toStdString(),
                               fields_[std::size_t(l)][1]->text().toStdString()};
  return entries;
}

}  // namespace quarrion
