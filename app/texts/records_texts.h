// The texts of the records in English, German and Polish: what opening the record store has to
// say, why a replay file was not read or not played, and the strip's word for a new best.
#pragma once
// Only the records' plain structs are used here, so the texts room needs no link to the store.
#include <string>
#include <string_view>

#include "app/records/store_opening.h"
#include "app/records/replay_file.h"

namespace quarrion {

// The message shown once when the store was moved aside or cannot be kept; empty for none.
std::string StoreNoticeText(const StoreOpening& opening, int language);

// Why a replay file was not read, naming the file.
std::string ReplayErrorText(const std::string& path, const ReplayError& error, int language);

// A replay of another set, or of this set before an edit: it is not played.
std::string_view ReplayOtherSetText(int language);

// The status strip when a cave ends with a new best (in the game font's capitals).
std::string_view NewBestStripText(int language);

}  // namespace quarrion
