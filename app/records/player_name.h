// The name the hall of fame offers the first time: the user's full name from the system's
// account (its first comma-separated field), else the login name, else "Player".
#pragma once
#include <string>

namespace quarrion {

// From the account's fields as the system gives them; each may be null.
std::string PlayerNameFrom(const char* fullName, const char* loginName, const char* userVariable);
// For the user running the game.
std::string DefaultPlayerName();

}  // namespace quarrion
