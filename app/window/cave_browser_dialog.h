// The cave browser: every playable level of the set as a small picture drawn by the view, with its
// name, the diamonds it needs and its time, the player's bests, and (with a stored solution) the
// mark that it is proven solvable with its par. Arrows or a pad move, Enter, fire or Play starts the
// level; "Watch best run" plays the best stored exit of the level in the replay viewer.
#pragma once
#include <QDialog>

#include "app/session/level_pars.h"
#include <QTimer>
#include <functional>
#include <vector>

#include "app/media/media.h"
#include "app/records/run_record.h"
#include "core/cave_names.h"
#include "core/cave_set.h"

class QListWidget;
class QPushButton;

namespace quarrion {

struct BrowserLevel {
  int cave = 0;
  int level = 0;
};

class CaveBrowserDialog : public QDialog {
 public:
  // bests: the set's unassisted and assisted bests (levels without runs absent); pad: polled for
  // the pad's directions and fire while the dialog is open (null: keyboard only).
  // pars: the levels a stored solution proves solvable, with the clock it used; names: the set's
  // names file, shown beside each cave's letter in the player's language.
  CaveBrowserDialog(QWidget* parent, const CaveSet& caves, const CaveNames& names, const std::vector<LevelBests>& bests,
                    const std::vector<LevelPar>& pars, int language, Input* pad = nullptr);

  // The level chosen to play, or -1 levels when the dialog was left.
  bool Chosen(BrowserLevel& level) const;
  // Watch was pressed on the chosen level.
  bool WatchChosen() const { return watch_; }
  QListWidget* List() const { return list_; }
  int LevelCount() const { return int(levels_.size()); }
  // The current entry's level, for the pad and tests.
  void Select(int index);

 private:
  void PollPad();
  void Choose(bool watch);

  std::vector<BrowserLevel> levels_;
  QListWidget* list_ = nullptr;
  QPushButton* watchButton_ = nullptr;
  std::vector<bool> hasExit_;
  Input* pad_ = nullptr;
  QTimer padTimer_;
  InputState lastPad_;
  int chosen_ = -1;
  bool watch_ = false;
};

}  // namespace quarrion
