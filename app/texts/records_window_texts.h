// The texts of the records' window parts in English, German and Polish: the menu items, the hall
// of fame, the cave browser and the replay viewer.
#pragma once
#include <string>
#include <string_view>

namespace quarrion {

enum class RecordsText {
  HallMenu,        // the Game menu item, with its key on the title
  BrowserMenu,
  OpenReplayMenu,
  HallCaption,
  HallPlace,
  HallName,
  HallScore,
  HallCaves,
  HallDate,
  HallEmpty,       // no game in the table yet
  HallNameQuestion,  // the new entry's name, asked once
  BrowserCaption,
  BrowserLevel,    // "Cave %1, level %2"
  BrowserNeeded,   // "%1 diamonds in %2 s"
  BrowserBests,    // "Your best: %1 points, clock %2, %3 moves"
  BrowserNoExit,   // the level has no run that reached the exit
  BrowserPlay,
  BrowserWatch,    // watch the best run of the level
  ReplayCaption,   // "Replay: cave %1, level %2"
  ReplayPause,
  ReplayPlay,
  ReplayStep,
  ReplayRestart,
  ReplaySpeed,
  ReplayExport,
  ReplayFiles,     // the file chooser's filter
  ReplayEnded,     // "Ended: %1, %2 points" 
  ReplayExportFailed,
  GhostMenu,       // the Options item: a ghost of your best run beside you
  BrowserPar,      // "Proven solvable, par %1": a stored solution reaches the exit using %1 of the clock
};

std::string_view RecordsTextOf(RecordsText text, int language);
// The text with %1, %2 and %3 filled in.
std::string RecordsTextWith(RecordsText text, int language, const std::string& a1, const std::string& a2 = {},
                            const std::string& a3 = {});

}  // namespace quarrion
