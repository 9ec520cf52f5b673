// The editor's cave names: one cave's name and line on what it asks in English, German and
// Polish, typed into six fields. The session checks what comes back and asks again on a fault.
#pragma once
#include <QDialog>
#include <array>

#include "core/cave_names.h"

class QLineEdit;

namespace quarrion {

class CaveNamesDialog : public QDialog {
 public:
  // names: the cave's entries as they stand; language: the language the dialog speaks.
  CaveNamesDialog(QWidget* parent, int cave, const CaveNameEntries& names, int language);

  CaveNameEntries Entries() const;
  // For tests: the name (column 0) and line (column 1) field of a language.
  QLineEdit* Field(int language, int column) const { return fields_[std::size_t(language)][std::size_t(column)]; }

 private:
  std::array<std::array<QLineEdit*, 2>, kCaveNameLanguages> fields_{};
};

}  // namespace quarrion
