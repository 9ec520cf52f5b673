// How to play: a page of its own beside the help. It says the goal and the exit, shows every
// element with its animated tile drawn from the graphics pack in use through the game's own
// tables, lists the keys with what each costs and explains the status strip. Shown modally from
// the help and with F2 on the title, and offered without blocking at the very first start, where
// it also offers the option to be asked before a key ends a life or the game.
#pragma once
#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/media/media.h"
#include "app/settings/controls.h"
#include "app/texts/how_to_play_texts.h"

class QCheckBox;
class QScrollArea;

namespace quarrion {

// Steps in one loop of the page's animations: two rounds of the game's 16-step tables, so the
// exit can stand closed for one round and flash open for the next.
inline constexpr int kShownSteps = 32;

// The Images item an element of the page shows at a step (0..kShownSteps - 1) of its loop.
int ShownTileItem(ShownElement element, int step);

// One element's tile, drawn by the media's own surface from the image list in use.
class ElementTile : public QWidget {
  Q_OBJECT
 public:
  ElementTile(QWidget* parent, const ImageList& images, ShownElement element, const int& step);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ImageList& images_;
  ShownElement element_;
  const int& step_;
};

// The strip as the game draws it, before and after the needed diamonds are reached.
class StripSample : public QWidget {
  Q_OBJECT
 public:
  StripSample(QWidget* parent, const ImageList& fonts, bool reached, const int& step);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ImageList& fonts_;
  bool reached_;
  const int& step_;
};

class THowToPlayForm : public QDialog {
  Q_OBJECT
 public:
  // images and fonts: the lists the game draws with; the page always shows the ones in use.
  THowToPlayForm(QWidget* parent, const ImageList& images, const ImageList& fonts);

  // Modal; the page in the language given.
  void ShowFor(int language);
  // The very first start: the page with a welcome and the ask-before option, not blocking the
  // window. askChanged hears every change of the option.
  void Offer(int language, bool askBefore, std::function<void(bool)> askChanged);
  // The player's keys: a line whose keys were changed under Controls names the keys in force.
  void SetControls(const ControlBindings& controls) { controls_ = controls; }
  // One animation step per frame, at the game's frame interval (never below 10 ms).
  void SetFrameInterval(int milliseconds);

  // For tests: the page's tiles in ShownElement order, and the option (null unless offered).
  const std::vector<ElementTile*>& Tiles() const { return tiles_; }
  QCheckBox* AskBefore() const { return askBefore_; }
  void Step() { step_ = (step_ + 1) % kShownSteps; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Build(int language, bool firstStart);
  const ImageList& images_;
  const ImageList& fonts_;
  QScrollArea* scroll_ = nullptr;
  QCheckBox* askBefore_ = nullptr;
  std::vector<ElementTile*> tiles_;
  std::function<void(bool)> askChanged_;
  ControlBindings controls_ = DefaultControls();
  QTimer animation_;
  int step_ = 0;
};

}  // namespace quarrion
