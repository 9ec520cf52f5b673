/*
 * Gives a hint during play. Ask copies the game, pauses it, and then either takes the next moves
 * from a stored route or starts a background solver on the copy. A 100 ms timer runs Poll, which
 * watches both the pause and the solver. A result becomes either path_ cells or message_ text.
 * HintLayer, a transparent child of the screen widget, paints these through the Path and Message
 * accessors. Clear empties both and hides the layer when a key is pressed, the pause ends or the
 * search is dropped. Each route the solver finds replaces known_, so later hints on the same level
 * can join it.
 */
#include "app/assists/game_hint.h"

#include "view/game_frame.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/platform/qt_text.h"
#include "app/platform/qt_media.h"
#include "app/texts/solve_texts.h"
#include "core/game_flow.h"
#include "core/game_phases.h"

namespace quarrion {
namespace {


// The poll both watches the solver and notices a resume, so arrows can stay up to this long after
// the game goes on.
constexpr int kPollMs = 100;
const QColor kArrowColour(255, 255, 255, 120);  // faint: the cave stays readable under it

// Draws the hint over the screen widget, in its coordinates; lets every mouse event through.
class HintLayer : public QWidget {
 public:
  // References, not copies: each paint reads the hint's current path and message and the live game
  // and view.
  HintLayer(ScreenWidget* screen, const GameHint& hint, const GameState& game, const ViewState& view)
      : QWidget(screen), screen_(screen), hint_(hint), game_(game), view_(view) {
    // Clicks fall through to the screen widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A one-cell path has no segment to draw.
    if (hint_.Path().size() < 2 && hint_.Message().isEmpty()) return;
    const int t = GeometryOf(view_.zoom).tileSize;
    // A tile of t surface pixels spans Scale()*t widget pixels: tile 16 at scale 2 gives 32, so
    // the pen is max(2, 4) = 4 wide and the head 8 long.
    const double scale = screen_->Scale() * t;  // a cell on the widget
    auto centre = [&](const HintCell& c) {
      // The cell's surface position plus half a tile is its centre, mapped into widget
      // coordinates.
      const SurfacePoint at = CellOnSurface(game_, view_, t, c.x + 1, c.y + 1);
      return screen_->FromSurface(QPointF(at.x + t / 2.0, at.y + t / 2.0));
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kArrowColour, std::max(2.0, scale / 8), Qt::SolidLine, Qt::RoundCap));
    const std::vector<HintCell>& path = hint_.Path();
    for (std::size_t i = 1; i < path.size(); ++i) {
      const QPointF from = centre(path[i - 1]);
      const QPointF to = centre(path[i]);
      painter.drawLine(from, to);
      // the head: two short strokes back from the tip
      const QPointF dir = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
      const QPointF side(-dir.y(), dir.x());
      const double head = scale / 4;
      // Each head stroke ends head back along the segment and 0.7*head to one side: with head 8, 8
      // back and 5.6 across.
      painter.drawLine(to, to - dir * head + side * head * 0.7);
      painter.drawLine(to, to - dir * head - side * head * 0.7);
    }
    if (!hint_.Message().isEmpty()) {
      // over the status strip, where the game's own messages stand
      const QRectF strip(screen_->FromSurface(QPointF(0, 0)),
                         screen_->FromSurface(QPointF(GeometryOf(view_.zoom).width, kStatusHeight)));
      painter.fillRect(strip, Qt::black);
      QFont font = painter.font();
      font.setBold(true);
      // Text is 60% of the strip's height on the widget, at least 10 px: height 20 at scale 2
      // gives 24 px.
      font.setPixelSize(std::max(10, int(kStatusHeight * screen_->Scale() * 0.6)));
      painter.setFont(font);
      painter.setPen(Qt::white);
      painter.drawText(strip, Qt::AlignCenter, hint_.Message());
    }
  }

 private:
  ScreenWidget* screen_;
  const GameHint& hint_;
  const GameState& game_;
  const ViewState& view_;
};

}  // namespace

GameHint::GameHint(ScreenWidget* screen, GameState& game, const ViewState& view, ShellHooks& shell,
                   std::function<int()> language)
    : QObject(screen), screen_(screen), game_(game), view_(view), shell_(shell), language_(std::move(language)) {
  // Starts hidden; Show sizes and raises it.
  layer_ = new HintLayer(screen, *this, game, view);
  layer_->hide();
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

// A search may still be running; it is stopped before the members it uses go.
GameHint::~GameHint() { solver_.Cancel(); }

void GameHint::AddMenuItem(QMenu* gameMenu, QAction* before) {
  action_ = new QAction(gameMenu);
  gameMenu->insertAction(before, action_);
  action_->setObjectName("GameMenu_Hint");
  connect(action_, &QAction::triggered, this, [this] { Ask(); });
  // language_ may be empty: language 0 then.
  ApplyLanguage(language_ ? language_() : 0);
}

void GameHint::ApplyLanguage(int language) {
  if (action_) action_->setText(Qs(SolveTextOf(SolveText::HintMenu, language)));
}

void GameHint::Ask() {
  const PlayState& s = game_.play;
  // Refused while a search runs, outside the play phase, and while a demo plays or is recorded.
  if (searching_ || s.inGame != InGamePlay || s.phase != PhasePlay || s.demoPlaying || s.demoRecording) return;
  // Earlier arrows or message go first, so a new answer never mixes with an old one.
  Clear();
  // The copy precedes PauseKey, so both the route and the drawn path start from the state in play.
  from_ = std::make_unique<GameState>(game_);  // taken in play, before the pause
  PauseKey(game_, shell_);
  game_.play.hintUsed = 1;
  if (given_) given_();
  // a route of another level is of no use here
  if (!known_.Empty() && (known_.from->play.caveNo != s.caveNo || known_.from->play.levelNo != s.levelNo))
    known_ = KnownRoute{};
  // Tries to join the stored route from the copied state; found means no search is needed.
  const RouteHint joined = HintFromKnownRoute(*from_, known_);
  if (joined.found) {
    path_ = HintPath(*from_, joined.keys);
    Show();
    // searching_ stays false here, so Poll only clears once the pause ends.
    poll_.start();  // the arrows go when the game resumes
    return;
  }
  SolveBudget budget;
  budget.seconds = kBudgetSeconds;
  budget.simulations = kBudgetSimulations;
  // 256 << 20 bytes = 256 MiB.
  budget.memoryBytes = std::size_t{256} << 20;
  // from_ is replaced only by a later Ask, which is refused while searching_ is set, so the copy
  // stays put for the whole search.
  solver_.StartFrom(*from_, budget);
  searching_ = true;
  poll_.start();
}

void GameHint::KeyPressed(int qtKey) {
  if (qtKey == Qt::Key_F1) {
    Ask();
    return;
  }
  // During a search keys leave the pending answer alone; otherwise any key but F1 removes the
  // hint.
  if (!searching_) Clear();
}

// Both conditions are needed: still a game in play, and still in the pause Ask entered.
bool GameHint::StillValid() const { return game_.play.inGame == InGamePlay && game_.play.phase == PhasePause; }

void GameHint::Poll() {
  // searching_ stays set until the cancelled solver reports Finished; a later poll then clears.
  if (searching_ && !StillValid()) solver_.Cancel();  // resumed or left meanwhile: no answer wanted
  if (!StillValid() && !searching_) {
    Clear();
    poll_.stop();
    return;
  }
  // Nothing more until the solver has finished; the timer keeps checking.
  if (!searching_ || !solver_.Finished()) return;
  searching_ = false;
  const SolveOutcome outcome = solver_.Wait();
  // The pause may have ended between Finished and Wait, and a cancelled search has no answer to
  // show.
  if (!StillValid() || outcome.status == SolveStatus::Cancelled) {
    Clear();
    poll_.stop();
    return;
  }
  const int language = language_ ? language_() : 0;
  if (outcome.status == SolveStatus::Solved) {
    path_ = HintPath(*from_, outcome.keys);
    // The solved route, anchored on a copy of the asked-from state, becomes the route later hints
    // join.
    known_ = {std::make_shared<const GameState>(*from_), outcome.keys};
  } else if (outcome.status == SolveStatus::Impossible)
    message_ = Qs(SolveTextOf(SolveText::HintNoWayOut, language));
  else
    message_ = Qs(SolveTextOf(SolveText::NoHint, language));
  // Shown for either outcome: arrows for a route, status text otherwise.
  Show();
  // the poll goes on: the arrows go when the game resumes
}

void GameHint::Show() {
  // Resized to the screen each time, so a screen widget that changed size is fully covered.
  layer_->setGeometry(screen_->rect());
  layer_->raise();
  layer_->show();
  layer_->update();
}

void GameHint::Clear() {
  path_.clear();
  message_.clear();
  // layer_ may still be null if Clear runs during construction.
  if (layer_) layer_->hide();
}

}  // namespace quarrion
