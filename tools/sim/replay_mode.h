// The simulator's replay mode: plays a replay file on the set given, headless, and prints how it
// ends; a replay of another set (or of this set before an edit) is named and not played.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace quarrion::sim {

// True when the arguments ask for a replay (--replay FILE).
bool AsksForReplay(const std::vector<std::string>& args);

// Exit status: 0 played (and, when the file records its end, ended the same), 1 played to another
// end than the file records, 2 bad arguments, an unreadable file or a replay of another set.
int ReplayModeMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quarrion::sim
