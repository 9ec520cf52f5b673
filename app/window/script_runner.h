// Scripted runs (QUARRION_SCRIPT): the game looked at, tested and shaken without a person.
#pragma once

namespace quarrion {

class TQuarrionForm;

// Plays the steps of QUARRION_SCRIPT into the window, if the variable is set.
void RunScript(TQuarrionForm& form);

}  // namespace quarrion
