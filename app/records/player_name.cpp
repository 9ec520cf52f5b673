/*
 * Picks the player's default name from the account's full-name field, keeping only its first
 * comma-separated part and only when that part holds some non-space character; otherwise it takes
 * the login name, then the USER variable, then "Player". DefaultPlayerName feeds it the account of
 * the current user ID. Example: " ,x" falls through to the login name.
 */
#include "app/records/player_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quarrion {

std::string PlayerNameFrom(const char* fullName, const char* loginName, const char* userVariable) {
  if (fullName != nullptr) {
    std::string name(fullName);
    name = name.substr(0, name.find(','));  // the other fields are room, phone, ...
    if (name.find_first_not_of(' ') != std::string::npos) return name;
  }
  if (loginName != nullptr && *loginName != '\0') return loginName;
  if (userVariable != nullptr && *userVariable != '\0') return userVariable;
  return "Player";
}

std::string DefaultPlayerName() {
  const passwd* account = getpwuid(getuid());
  return PlayerNameFrom(account != nullptr ? account->pw_gecos : nullptr, account != nullptr ? account->pw_name : nullptr,
                        std::getenv("USER"));
}

}  // namespace quarrion
