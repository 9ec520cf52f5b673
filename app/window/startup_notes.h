// What start-up has to say without stopping play: the cave sets it refused, and the offer of the
// changes a stopped run kept aside. Each is a box that leaves the window running.
#pragma once
#include "app/session/game_session.h"

class QWidget;

namespace quarrion {

void ShowStartupNotes(QWidget& parent, GameSession& session);

}  // namespace quarrion
