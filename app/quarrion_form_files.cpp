// The window's side of files that go wrong: a cave set refused at start, a file that took the
// set's place, and a stop by signal that keeps unsaved editor changes for the next start.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "app/qt_text.h"
#include "app/texts/file_texts.h"
#include "app/quarrion_form.h"
#include "app/settings/recovery.h"
#include "app/texts/texts.h"
#include "app/settings/user_data.h"
#include "core/cave_set_file.h"

namespace quarrion {
namespace {

// A box that leaves the window running (the game's clock and a script go on behind it) and
// deletes itself when answered.
QMessageBox* NoteBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                     QMessageBox::StandardButtons buttons) {
  auto* box = new QMessageBox(icon, Qs(std::string(kWindowCaption)), Qs(text), buttons, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName("StartupNote");
  return box;
}

}  // namespace

void TQuarrionForm::ShowStartupNotes() {
  for (const std::string& text : refusedSets_)
    NoteBox(this, QMessageBox::Warning, text, QMessageBox::Ok)->open();
  refusedSets_.clear();
  OfferKeptChanges();
}

void TQuarrionForm::OfferKeptChanges() {
  const std::string folder = RecoveryFolder(programFolder_);
  // read once: what the player is asked about is what is restored
  auto kept = std::make_shared<KeptChanges>(FindKeptChanges(folder));
  if (!kept->caves) return;
  QMessageBox* box = NoteBox(this, QMessageBox::Question, RecoveryQuestion(kept->setPath, config_.language),
                             QMessageBox::Yes | QMessageBox::No);
  box->setObjectName("RecoveryQuestion");
  connect(box, &QMessageBox::finished, this, [this, box, kept, folder] {
    if (box->clickedButton() == box->button(QMessageBox::Yes)) RestoreKeptChanges(*kept);
    DropKeptChanges(folder);
  });
  box->open();
}

void TQuarrionForm::RestoreKeptChanges(const KeptChanges& kept) {
  if (game->play.inGame == InGamePlay) Stop();
  CaveSetState& set = game->caveSet;
  game->caves = *kept.caves;
  set.caveSetFileName = kept.setPath;
  set.caveSetName = kept.setPath.empty() ? std::string() : CaveSetNameOf(kept.setPath);
  // the file as it is now: a save into it asks first only if it is not a cave set any more
  set.fileIdentity = IdentityOf(kept.setPath);
  set.caveSetLoaded = 1;
  openLineKept_ = false;
  EnableDemoMenus();
  if (!game->play.editorActive) Editor();
  LoadEditorFields();
  set.cavesModified = 1;  // on disk they are still missing
}

bool TQuarrionForm::AskReplaceChangedFile(const std::string& path) {
  input.ReleaseAll();
  const QString question = Qs(ReplaceChangedFileQuestion(path, config_.language));
  const QString caption = Qs(Text(kTextEditor, config_.language));
  if (askQuestion_) return askQuestion_(question, caption);
  return QMessageBox::warning(this, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void TQuarrionForm::WriteSettings() {
  config_.soundOff = Shell().muted;
  config_.zoom = uint8_t(ZoomInForce());
  config_.responsiveTaps = input.ResponsiveTaps() ? 1 : 0;
  if (!openLineKept_) config_.lastCaveSetPath = game->caveSet.caveSetFileName;
  WriteConfig(programFolder_, config_);
}

void TQuarrionForm::CloseWithoutQuestions() {
  WriteSettings();
  if (game->play.editorActive && game->caveSet.cavesModified) {
    StoreEditorFields();  // a value still being typed counts too
    KeepUnsavedChanges(RecoveryFolder(programFolder_), game->caveSet, game->caves);
  }
  frameTimer.SetEnabled(false);
  // leaves every event loop, a dialog's too: nothing more is asked
  QApplication::exit(0);
}

}  // namespace quarrion
