// Qt's own translations of its standard texts (the Yes, No and Cancel of message boxes, the file
// dialogs, the edit fields' context menus), loaded for the game's language from where the system
// keeps them, so no dialog speaks English in a German or Polish game.
#pragma once

namespace quarrion {

// Installs Qt's translation for the language (0 English, 1 German, 2 Polish) in place of the one
// installed before; English needs none. False when the system has none for the language (Debian:
// the package qt6-translations-l10n): the standard texts then stay English.
bool UseQtTranslations(int language);

}  // namespace quarrion
