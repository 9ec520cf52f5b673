#include "app/window/startup_notes.h"

#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "app/platform/qt_text.h"
#include "app/settings/recovery.h"
#include "app/settings/user_data.h"
#include "app/texts/file_texts.h"
#include "app/texts/texts.h"

namespace quarrion {
namespace {

// A box that leaves the window running (the game's clock and a script go on behind it) and
// deletes itself when answered.
QMessageBox* NoteBox(QWidget& parent, QMessageBox::Icon icon, const std::string& text,
                     QMessageBox::StandardButtons buttons) {
  auto* box = new QMessageBox(icon, Qs(std::string(kWindowCaption)), Qs(text), buttons, &parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName("StartupNote");
  return box;
}

void OfferKeptChanges(QWidget& parent, GameSession& session) {
  const std::string folder = RecoveryFolder(session.ProgramFolder());
  // read once: what the player is asked about is what is restored
  auto kept = std::make_shared<KeptChanges>(FindKeptChanges(folder));
  if (!kept->caves) return;
  QMessageBox* box = NoteBox(parent, QMessageBox::Question, RecoveryQuestion(kept->setPath, session.Settings().language),
                             QMessageBox::Yes | QMessageBox::No);
  box->setObjectName("RecoveryQuestion");
  QObject::connect(box, &QMessageBox::finished, &parent, [&session, box, kept, folder] {
    if (box->clickedButton() == box->button(QMessageBox::Yes)) session.RestoreKeptChanges(*kept);
    DropKeptChanges(folder);
  });
  box->open();
}

}  // namespace

void ShowStartupNotes(QWidget& parent, GameSession& session) {
  for (const std::string& text : session.TakeRefusals())
    NoteBox(parent, QMessageBox::Warning, text, QMessageBox::Ok)->open();
  OfferKeptChanges(parent, session);
}

}  // namespace quarrion
