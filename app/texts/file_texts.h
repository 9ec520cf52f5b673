// What the program says about files in the player's language: a write that failed, a cave set
// that was refused, a file that took the set's place, and unsaved changes kept from a stopped run.
#pragma once
#include <string>

namespace quarrion {

// The message of a save, pack or unpack the player asked for that wrote nothing: what could not be
// written, the file, and why (errno as a short reason; a reason without a translation is the system's).
std::string WriteFailureText(const std::string& path, int error, int language);

// Why a file was not opened as a cave set, in one sentence: error is what ReadCaveSetFile gave,
// length the file's length (used for a file of the wrong length).
std::string CaveSetRefusalReason(int error, unsigned long long length, int language);

// The message shown once at start when a cave set named on the command line or used last was
// refused: the file, why, and that the bundled set is open instead.
std::string CaveSetRefusedText(const std::string& path, const std::string& reason, int language);

// The question before a save replaces a file that took the set's place since it was opened.
std::string ReplaceChangedFileQuestion(const std::string& path, int language);

// The question at start when a stopped run left unsaved editor changes behind; path is the set's
// file, empty for a set that was never saved.
std::string RecoveryQuestion(const std::string& path, int language);

}  // namespace quarrion
