#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/texts/how_to_play_texts.h"
#include "app/window/dialogs.h"
#include "app/window/how_to_play_form.h"
#include "tests/app/form_fixture.h"

namespace quarrion {
namespace {

using testing::FormTest;

// How many of a widget's pixels are not black.
int DrawnPixels(QWidget& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0)) ++drawn;
  return drawn;
}

class HowToPlayWindowTest : public FormTest {
 protected:
  THowToPlayForm& Page() { return *form_->Dialogs().HowToPlayForm(); }
  void Press(int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &down);
  }
  // Runs check once the modal dialog the action opens is in front, then closes it.
  static void WhileModal(const std::function<void()>& action, const std::function<void(QWidget&)>& check) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* front = QApplication::activeModalWidget();
      ASSERT_NE(front, nullptr) << "a modal page is in front";
      seen = true;
      check(*front);
      if (QApplication::activeModalWidget() == front) static_cast<QDialog*>(front)->accept();
    });
    action();
    EXPECT_TRUE(seen);
  }
};

// F2 on the title opens the page; in each language it names every element and shows each tile
// drawn from the pack in use, the moving ones moving.
TEST_F(HowToPlayWindowTest, F2ShowsEveryElementWithItsTileInEachLanguage) {
  form_->show();
  QApplication::processEvents();
  Page().hide();  // the first start's offer, not asked about here
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    form_->Session().SetLanguage(language);
    WhileModal([this] { Press(Qt::Key_F2); }, [&](QWidget& front) {
      ASSERT_EQ(&front, &Page());
      EXPECT_EQ(front.windowTitle().toStdString(), HowToPlayTextOf(HowToPlayText::Title, language));
      ASSERT_EQ(Page().Tiles().size(), std::size_t(kShownElementCount));
      for (int e = 0; e < kShownElementCount; ++e) {
        auto* line = front.findChild<QLabel*>(QString("ElementLine%1").arg(e));
        ASSERT_NE(line, nullptr) << e;
        const ShownLine text = ElementLineOf(ShownElement(e), language);
        EXPECT_TRUE(line->text().contains(QString::fromUtf8(text.name.data(), qsizetype(text.name.size())))) << e;
        EXPECT_GT(DrawnPixels(*Page().Tiles()[std::size_t(e)]), 100) << "tile " << e << " is drawn";
      }
      EXPECT_EQ(Page().AskBefore(), nullptr) << "the option is the first start's";
      ElementTile& diamond = *Page().Tiles()[std::size_t(ShownElement::Diamond)];
      const QImage before = diamond.grab().toImage();
      for (int step = 0; step < 2; ++step) Page().Step();
      EXPECT_NE(diamond.grab().toImage(), before) << "the diamond sparkles";
    });
  }
  form_->Session().Start();  // leaves the intro
  form_->Session().Start();
  ASSERT_EQ(form_->Game().play.inGame, InGamePlay);
  Press(Qt::Key_F2);
  EXPECT_FALSE(Page().isVisible()) << "in play F2 opens nothing";
}

// Keys changed under Controls are the ones the page names; lines left at their defaults keep the
// text's own names.
TEST_F(HowToPlayWindowTest, ThePageNamesThePlayersOwnKeys) {
  QApplication::processEvents();
  Page().hide();
  ControlBindings controls = DefaultControls();
  ASSERT_TRUE(BindKey(controls, PlayAction::Up, 0, qtkey::Letter('W')).bound);
  ASSERT_TRUE(BindKey(controls, PlayAction::Hint, 0, qtkey::Letter('Y')).bound);
  form_->Session().SetControls(controls);
  const auto keyName = [](QWidget& page, int line) {
    auto* label = page.findChild<QLabel*>(QString("KeyName%1").arg(line));
    return label != nullptr ? label->text() : QString("<no line %1>").arg(line);
  };
  WhileModal([this] { Press(Qt::Key_F2); }, [&](QWidget& page) {
    const QString moves = keyName(page, 0);
    EXPECT_TRUE(moves.contains("W")) << moves.toStdString();
    EXPECT_TRUE(moves.contains("J")) << "the other directions keep their keys: " << moves.toStdString();
    EXPECT_EQ(keyName(page, 6), "Y");
    const ShownLine restart = KeyLineOf(2, form_->Session().Settings().language);
    EXPECT_EQ(keyName(page, 2).toStdString(), restart.name) << "an unchanged line reads as before";
  });
}

// The tiles come from the graphics pack in use: a smaller zoom shows the smaller pack's tiles.
TEST_F(HowToPlayWindowTest, TheExitIsSteelUntilItOpensAndTheTilesFollowThePack) {
  EXPECT_EQ(ShownTileItem(ShownElement::Exit, 0), ShownTileItem(ShownElement::SteelWall, 0));
  for (int step = 0; step < kShownSteps / 2; ++step)
    ASSERT_EQ(ShownTileItem(ShownElement::Exit, step), ShownTileItem(ShownElement::SteelWall, 0)) << step;
  EXPECT_NE(ShownTileItem(ShownElement::Exit, kShownSteps / 2), ShownTileItem(ShownElement::SteelWall, 0))
      << "then it flashes open";
  form_->Session().SetZoom(2);
  const QSize large = ElementTile(nullptr, form_->Session().MediaParts().images, ShownElement::Boulder, 0).sizeHint();
  form_->Session().SetZoom(1);
  const QSize medium = ElementTile(nullptr, form_->Session().MediaParts().images, ShownElement::Boulder, 0).sizeHint();
  EXPECT_EQ(large, QSize(40, 40));
  EXPECT_EQ(medium, QSize(32, 32));
}

// The very first start offers the page without blocking the game, with the ask-before option;
// the option is kept and the page is not offered again.
TEST_F(HowToPlayWindowTest, TheFirstStartOffersThePageAndTheOptionOnce) {
  QApplication::processEvents();
  ASSERT_TRUE(Page().isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window goes on behind the page";
  QCheckBox* ask = Page().AskBefore();
  ASSERT_NE(ask, nullptr);
  EXPECT_FALSE(ask->isChecked()) << "off, as the game's own keys are";
  ask->click();
  EXPECT_EQ(form_->Session().Settings().askBeforeEnding, 1);
  form_->Session().WriteSettings();
  RestartWithDefaultSet();
  QApplication::processEvents();
  EXPECT_FALSE(Page().isVisible()) << "offered once";
  EXPECT_EQ(form_->Session().Settings().askBeforeEnding, 1);
}

TEST_F(HowToPlayWindowTest, TheHelpOpensThePageFromItsButton) {
  QApplication::processEvents();
  Page().hide();
  bool pageSeen = false;
  WhileModal([this] { form_->Session().HelpCommand(); }, [&](QWidget& help) {
    auto* button = help.findChild<QPushButton*>("HowToPlayButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().startsWith("How to play"));
    WhileModal([button] { button->click(); }, [&](QWidget& page) { pageSeen = &page == &Page(); });
  });
  EXPECT_TRUE(pageSeen);
}

}  // namespace
}  // namespace quarrion
