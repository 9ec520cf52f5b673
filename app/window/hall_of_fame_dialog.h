// The hall of fame: the ten best games of the set (place, name, score, caves reached, date). A game
// that just entered it is marked, and the first time one does, the name is asked (offered from the
// user's account) and remembered from then on.
#pragma once
#include <QDialog>

#include "app/session/records_port.h"

class QLineEdit;
class QTableWidget;

namespace quarrion {

class HallOfFameDialog : public QDialog {
 public:
  HallOfFameDialog(QWidget* parent, const HallOfFameView& view);

  // The name typed for the new entry; empty when none was asked.
  std::string Name() const;
  QTableWidget* Table() const { return table_; }
  QLineEdit* NameField() const { return name_; }

 private:
  QTableWidget* table_ = nullptr;
  QLineEdit* name_ = nullptr;
};

}  // namespace quarrion
