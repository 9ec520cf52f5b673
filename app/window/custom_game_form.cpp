/*
 * A modal dialog that lets the player choose the graphics, font, sound and music packs, and pack
 * or unpack media files. It reaches the program only through CustomGameHost. ShowFor runs Prepare,
 * the modal loop and Finish in that order: Prepare stops the music and timers, fills the six path
 * fields and sets the captions, and Finish turns the timers back on. Each load button opens a file
 * chooser, stores the chosen path in the host's Config and reloads the media that is in use now.
 * Pack and unpack write files through the pack functions and report only write failures.
 */
#include "app/window/custom_game_form.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <tuple>

#include "app/platform/qt_text.h"
#include "app/settings/config.h"
#include "app/texts/language.h"
#include "app/media/media.h"
#include "app/media/pack.h"
#include "app/media/pack_folder.h"
#include "app/texts/texts.h"
#include "app/settings/user_data.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Each filter is "description|patterns" with identical halves, so QtFileFilter shows the pattern
// list as its own description.
constexpr std::string_view kGraphicsFilter = "*.dxg|*.dxg";
constexpr std::string_view kSoundsFilter = "*.dxw|*.dxw";
constexpr std::string_view kMusicFilter = "*.mid|*.mid";
constexpr std::string_view kPackSourceFilter = "*.bmp; *.png; *.wav|*.bmp; *.png; *.wav";
constexpr std::string_view kUnpackFilter = "*.dxg;*.dxw|*.dxg;*.dxw";
// Minimum width of each read-only path field, so short file names do not make the dialog narrow.
constexpr int kFieldWidth = 240;


// The error_code overload does not throw: a missing or unreadable path counts as not a folder.
bool IsFolder(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

// The exact last four characters: "tiles.BMP" is not a picture to pack.
std::string LastFour(const std::string& name) { return name.size() < 4 ? std::string() : name.substr(name.size() - 4); }

// A new pack is read aside first, so one that fails leaves the list in use as it was.
bool LoadOrKeep(const std::string& path, ImageList& list) {
  ImageListData data;
  if (!ReadPack(path, data)) return false;
  list.Data() = std::move(data);
  return true;
}

bool LoadOrKeep(const std::string& path, SoundList& list) {
  SoundListData data;
  if (!ReadPack(path, data)) return false;
  list.Assign(std::move(data));
  return true;
}

}  // namespace

std::string QtFileFilter(std::string_view filter) {
  const auto bar = filter.find('|');
  // Without a bar, substr(0, npos) keeps the whole text as the description, and the patterns are
  // the whole text too.
  const std::string_view description = filter.substr(0, bar);
  const std::string_view patterns = bar == std::string_view::npos ? filter : filter.substr(bar + 1);
  // Qt separates the patterns by blanks only
  std::string list;
  std::string pattern;
  // The ';' added at the end flushes the last pattern; both ';' and ' ' end a pattern, and the
  // empty ones between "; " are skipped.
  for (const char c : std::string(patterns) + ';') {
    if (c != ';' && c != ' ') {
      pattern += c;
      continue;
    }
    if (pattern.empty()) continue;
    if (!list.empty()) list += ' ';
    list += pattern;
    pattern.clear();
  }
  // Example: "*.dxg;*.dxw|*.dxg;*.dxw" gives the description "*.dxg;*.dxw" and the list "*.dxg
  // *.dxw", so the result is "*.dxg;*.dxw (*.dxg *.dxw)".
  return std::string(description) + " (" + list + ")";
}

std::string DisplayFileName(const std::string& path) {
  // Example: "C:\packs\caves.dxg" gives "caves.dxg"; a path ending in a separator gives an empty
  // name, and one with no separator is returned whole.
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

QPoint CentredOver(const QRect& main, const QSize& dialog) {
  // Integer halves of the spare room: a 400x300 dialog over an 800x600 window at (100, 50) goes to
  // (300, 200); a dialog larger than the window gets a corner above or left of it.
  return {main.left() + (main.width() - dialog.width()) / 2, main.top() + (main.height() - dialog.height()) / 2};
}

TCustomGameForm::TCustomGameForm(QWidget* parent, CustomGameHost& host) : QDialog(parent), host_(host) {
  setObjectName("TCustomGameForm");
  // The buttons are created here, so this must come before the connects below.
  BuildControls();
  connect(BCustomClose, &QPushButton::clicked, this, &TCustomGameForm::BCustomCloseClick);
  connect(BLoad24, &QPushButton::clicked, this, &TCustomGameForm::BLoad24Click);
  connect(BLoad32, &QPushButton::clicked, this, &TCustomGameForm::BLoad32Click);
  connect(BLoad40, &QPushButton::clicked, this, &TCustomGameForm::BLoad40Click);
  connect(BLoadFonts, &QPushButton::clicked, this, &TCustomGameForm::BLoadFontsClick);
  connect(BLoadSounds, &QPushButton::clicked, this, &TCustomGameForm::BLoadSoundsClick);
  connect(BLoadMusic, &QPushButton::clicked, this, &TCustomGameForm::BLoadMusicClick);
  connect(PackButton, &QPushButton::clicked, this, &TCustomGameForm::PackButtonClick);
  connect(UnpackButton, &QPushButton::clicked, this, &TCustomGameForm::UnpackButtonClick);
  // Language 0 captions, so the dialog has text even before ShowFor sets the chosen language.
  ApplyTexts(0);
}

void TCustomGameForm::BuildControls() {
  // Returns the same pointer type it was given, so each assignment below keeps its concrete widget
  // type.
  const auto named = [this](auto* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
  };
  // The fields are read-only: only FillFields writes them, from the host's Config.
  const auto field = [&](const char* name) {
    auto* edit = named(new QLineEdit(this), name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(kFieldWidth);
    return edit;
  };
  CustomGroupBox1 = named(new QGroupBox(this), "CustomGroupBox1");
  CustomGroupBox2 = named(new QGroupBox(this), "CustomGroupBox2");
  CustomLabel24 = named(new QLabel("24x24", CustomGroupBox1), "CustomLabel24");
  CustomLabel32 = named(new QLabel("32x32", CustomGroupBox1), "CustomLabel32");
  CustomLabel40 = named(new QLabel("40x40", CustomGroupBox1), "CustomLabel40");
  CustomLabelFonts = named(new QLabel(CustomGroupBox1), "CustomLabelFonts");
  CustomSoundsLabel = named(new QLabel(CustomGroupBox2), "CustomSoundsLabel");
  CustomMusicLabel = named(new QLabel(CustomGroupBox2), "CustomMusicLabel");
  EditCustom24 = field("EditCustom24");
  EditCustom32 = field("EditCustom32");
  EditCustom40 = field("EditCustom40");
  EditCustomFonts = field("EditCustomFonts");
  EditCustomSounds = field("EditCustomSounds");
  EditCustomMusic = field("EditCustomMusic");
  BLoad24 = named(new QPushButton(this), "BLoad24");
  BLoad32 = named(new QPushButton(this), "BLoad32");
  BLoad40 = named(new QPushButton(this), "BLoad40");
  BLoadFonts = named(new QPushButton(this), "BLoadFonts");
  BLoadSounds = named(new QPushButton(this), "BLoadSounds");
  BLoadMusic = named(new QPushButton(this), "BLoadMusic");
  PackButton = named(new QPushButton(this), "PackButton");
  UnpackButton = named(new QPushButton(this), "UnpackButton");
  BCustomClose = named(new QPushButton(Qs(kOkButton), this), "BCustomClose");
  BCustomClose->setDefault(true);

  // Each row is label, path field and load button; column 1 stretches, so the extra width goes to
  // the field.
  const auto addRows = [](QGroupBox* box, std::initializer_list<std::tuple<QLabel*, QLineEdit*, QPushButton*>> rows) {
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& [label, edit, button] : rows) {
      grid->addWidget(label, row, 0);
      grid->addWidget(edit, row, 1);
      grid->addWidget(button, row, 2);
      ++row;
    }
    return grid;
  };
  graphicsGrid_ = addRows(CustomGroupBox1, {{CustomLabel24, EditCustom24, BLoad24},
                                            {CustomLabel32, EditCustom32, BLoad32},
                                            {CustomLabel40, EditCustom40, BLoad40},
                                            {CustomLabelFonts, EditCustomFonts, BLoadFonts}});
  soundsGrid_ = addRows(CustomGroupBox2, {{CustomSoundsLabel, EditCustomSounds, BLoadSounds},
                                          {CustomMusicLabel, EditCustomMusic, BLoadMusic}});
  // Pack and unpack sit on the left, and the stretch pushes OK to the right edge.
  auto* tools = new QHBoxLayout;
  tools->addWidget(PackButton);
  tools->addWidget(UnpackButton);
  tools->addStretch(1);
  tools->addSpacing(24);
  tools->addWidget(BCustomClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CustomGroupBox1);
  layout->addWidget(CustomGroupBox2);
  layout->addSpacing(6);
  layout->addLayout(tools);
  // the size follows the captions of the language in force and cannot be dragged
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TCustomGameForm::ApplyTexts(int language) {
  // Captions are matched to widgets by object name, which is why every control gets a name in
  // BuildControls.
  for (const ControlText& text : CustomGameDialogTexts(language)) {
    const QString name = Qs(text.control);
    const QString caption = Qs(text.text);
    // The dialog's own name sets the title; otherwise the first matching button, label or group
    // box takes the caption, and a name that matches nothing is ignored.
    if (name == objectName()) setWindowTitle(caption);
    else if (auto* button = findChild<QAbstractButton*>(name)) button->setText(caption);
    else if (auto* label = findChild<QLabel*>(name)) label->setText(caption);
    else if (auto* box = findChild<QGroupBox*>(name)) box->setTitle(caption);
  }
  // one label column for both boxes, so the fields line up whatever the language
  int labelWidth = 0;
  for (const QLabel* label : {CustomLabel24, CustomLabel32, CustomLabel40, CustomLabelFonts, CustomSoundsLabel,
                              CustomMusicLabel})
    labelWidth = std::max(labelWidth, label->sizeHint().width());
  // The same minimum in both grids makes their field columns start at the same x.
  graphicsGrid_->setColumnMinimumWidth(0, labelWidth);
  soundsGrid_->setColumnMinimumWidth(0, labelWidth);
}

void TCustomGameForm::FillFields() {
  const Config& paths = host_.Paths();
  // Pointers into the host's Config, so each call shows the paths as they are now, after any load
  // has changed them.
  const std::pair<QLineEdit*, const std::string*> fields[] = {
      {EditCustom24, &paths.graph24Path},    {EditCustom32, &paths.graph32Path},
      {EditCustom40, &paths.graph40Path},    {EditCustomFonts, &paths.fontsPath},
      {EditCustomSounds, &paths.soundsPath}, {EditCustomMusic, &paths.musicPath},
  };
  for (const auto& [edit, path] : fields) {
    // The field shows only the file name; the tooltip keeps the full path.
    edit->setText(Qs(DisplayFileName(*path)));
    edit->setToolTip(Qs(*path));
  }
}

void TCustomGameForm::ShowFor(int language) {
  Prepare(language);
  // Prepare has already fixed the size for this language's captions, so the centring uses the real
  // frame size; without a parent the dialog is not moved.
  if (const QWidget* main = parentWidget()) move(CentredOver(main->frameGeometry(), frameGeometry().size()));
  exec();
  // Runs however exec ended, whether by OK, the close box or Escape.
  Finish();
}

void TCustomGameForm::Prepare(int language) {
  language_ = language;
  // Reset on each run, so only an OK in this run lets Finish restart the music.
  closedWithOk_ = false;
  // The music and both game timers stay off while the dialog is open, and Finish turns only the
  // timers back on.
  host_.StopMusic();
  host_.SetTimersEnabled(false);
  FillFields();
  ApplyTexts(language);
  // settle the size now: centring needs the width and height of this language's captions
  layout()->activate();
  adjustSize();
  BCustomClose->setFocus();
}

void TCustomGameForm::Finish() {
  // The timers always come back on; the title music only after OK, so a dialog closed any other
  // way leaves it stopped.
  host_.SetTimersEnabled(true);
  if (closedWithOk_ && host_.InGame() == InGameTitle) host_.RestartMusic();
}

void TCustomGameForm::BCustomCloseClick() {
  closedWithOk_ = true;
  accept();
}

std::string TCustomGameForm::DataFolder() const {
  // the packs live in "data" on a case-sensitive disk; a "Data" folder is still preferred
  const fs::path packs = quarrion::DataFolder(host_.ProgramFolder());
  // "Data" is tried before "data", so a folder with that exact case wins where both exist.
  for (const char* name : {"Data", "data"})
    if (IsFolder(packs / name)) return (packs / name).string();
  // When neither folder exists, the choosers start in the packs folder itself.
  return packs.string();
}

std::string TCustomGameForm::UnpackFolder() const {
  const fs::path unpack = quarrion::UnpackFolder(host_.ProgramFolder());
  // Falls back to the program folder when the unpack folder does not exist yet.
  return IsFolder(unpack) ? unpack.string() : host_.ProgramFolder();
}

std::optional<std::string> TCustomGameForm::ChooseOpen(const std::string& startFolder, std::string_view filter) {
  // The "a|b" filter is converted on each call, so the constants above stay in one format.
  auto file = host_.ChooseOpenFile(startFolder, QtFileFilter(filter));
  if (file && file->empty()) file.reset();  // only a non-empty name counts as a choice
  return file;
}

std::optional<std::string> TCustomGameForm::ChooseSave(std::string_view filter, std::string_view extension) {
  // an installed program's data cannot take new packs: they go to the player's own folder
  const std::string program = host_.ProgramFolder();
  const std::string start = KeepsFilesBesideProgram(program) ? DataFolder() : NewPacksFolder(program);
  auto file = host_.ChooseSaveFile(start, QtFileFilter(filter));
  // A cancelled chooser and an empty name both mean no pack is written.
  if (!file || file->empty()) return std::nullopt;
  // a name typed without an extension gets the pack's own
  if (fs::path(*file).extension().empty()) *file += extension;
  return file;
}

void TCustomGameForm::LoadGraphicsPack(int zoom) {
  const auto file = ChooseOpen(DataFolder(), kGraphicsFilter);
  if (!file) return;
  // zoom must be 0, 1 or 2: it indexes the 24, 32 and 40 pixel paths directly.
  std::string* paths[3] = {&host_.Paths().graph24Path, &host_.Paths().graph32Path, &host_.Paths().graph40Path};
  *paths[zoom] = *file;
  const bool inEditor = host_.EditorActive();
  const bool testing = inEditor && host_.InGame() == InGamePlay;  // a cave test draws with the zoom's pack
  // Outside a cave test, the editor draws only with the 40-pixel pack, and only when the host's
  // zoom is 2; a new 40-pixel pack is then loaded straight into the editor view.
  if (zoom == 2 && inEditor && !testing) {
    if (host_.Zoom() == 2) host_.LoadEditorImages(*file);  // the editor view draws the 40-pixel tiles
  } else if ((host_.Zoom() == zoom && !inEditor) || (testing && (zoom != 2 || host_.Zoom() == 2))) {
    host_.LoadGraphicsForZoom();
  }
  FillFields();  // after the load: a pack that fails gives way to the default one, and its name shows
}

void TCustomGameForm::BLoad24Click() { LoadGraphicsPack(0); }
void TCustomGameForm::BLoad32Click() { LoadGraphicsPack(1); }
void TCustomGameForm::BLoad40Click() { LoadGraphicsPack(2); }

void TCustomGameForm::BLoadFontsClick() {
  // Fonts are a graphics pack, so they use the same .dxg filter.
  const auto file = ChooseOpen(DataFolder(), kGraphicsFilter);
  if (!file) return;
  // a pack that fails keeps the old path and the fonts in use
  if (LoadOrKeep(*file, host_.Fonts())) host_.Paths().fontsPath = *file;
  FillFields();
}

void TCustomGameForm::BLoadSoundsClick() {
  const auto file = ChooseOpen(DataFolder(), kSoundsFilter);
  if (!file) return;
  if (LoadOrKeep(*file, host_.Waves())) host_.Paths().soundsPath = *file;
  FillFields();
}

void TCustomGameForm::BLoadMusicClick() {
  if (const auto file = ChooseOpen(DataFolder(), kMusicFilter)) {
    // The music is stopped before the new file is opened; availability is set true first and set
    // back to false only when opening fails.
    host_.StopMusic();
    host_.SetMusicAvailable(true);
    // the path stays even when the tune cannot be opened
    host_.Paths().musicPath = *file;
    if (!host_.OpenMusic(*file)) host_.SetMusicAvailable(false);
    FillFields();
  }
  // also without a choice: the dialog stopped the title tune, so it starts again
  if (!host_.Muted() && host_.InGame() == InGameTitle) host_.RestartMusic();
}

void TCustomGameForm::PackButtonClick() {
  // Shown before the chooser; language_ was set by Prepare.
  host_.ShowNotice(Text(kTextPackNotice, language_) + "   ", std::string(kWindowCaption));
  const auto file = ChooseOpen(UnpackFolder(), kPackSourceFilter);
  if (!file) return;
  // Only the last four characters of the file name decide the kind, so "shot.wav" packs sounds and
  // "tiles.BMP" packs nothing.
  const std::string extension = LastFour(fs::path(*file).filename().string());
  if (extension == ".bmp" || extension == ".png") PackFiles(*file, false);
  else if (extension == ".wav") PackFiles(*file, true);
}

void TCustomGameForm::PackFiles(const std::string& chosenFile, bool sounds) {
  const auto pack = sounds ? ChooseSave(kSoundsFilter, ".dxw") : ChooseSave(kGraphicsFilter, ".dxg");
  if (!pack) return;
  // Only the chosen file's folder is used: the whole folder is packed, not just the one file.
  const std::string folder = fs::path(chosenFile).parent_path().string();
  // a source that cannot be read is silent by design; a pack that cannot be written is said
  const PackResult result = sounds ? PackSounds(folder, *pack) : PackPictures(folder, *pack);
  // The reload runs whether the pack succeeded or not; it reads the configured sounds path again,
  // and a read that fails keeps the sounds in use.
  if (sounds) ReloadWaves();  // the new pack may have replaced the one in use
  ReportWriteFailure(result);
}

void TCustomGameForm::ReportWriteFailure(const PackResult& result) {
  // A writeError of 0 means every file was written, and nothing is shown.
  if (result.writeError == 0) return;
  host_.ShowWarning(WriteFailureText(result.writePath, result.writeError, language_), std::string(kWindowCaption));
}

void TCustomGameForm::UnpackButtonClick() {
  const auto file = ChooseOpen(DataFolder(), kUnpackFilter);
  if (!file) return;
  // A file whose name gives no known pack kind ends here without a question or a message.
  const PackKind kind = PackKindOf(fs::path(*file).filename().string());
  if (kind == PackKind::None) return;
  const std::string base = PackBaseName(*file);
  // the question names the folder the files really go to: beside the program or the player's own
  const std::string unpackRoot = quarrion::UnpackFolder(host_.ProgramFolder());
  // Example: a pack whose base name is "caves" asks about unpackRoot + "/caves/", followed by
  // trailing blanks.
  const std::string question = Text(kTextAskUnpack, language_) + unpackRoot + "/" + base + "/     ";
  if (!host_.AskYesNo(question, std::string(kWindowCaption))) return;
  // Unpacks into unpackRoot even when UnpackFolder() fell back to the program folder for the
  // chooser.
  const PackResult result = UnpackPack(*file, unpackRoot);
  if (kind == PackKind::Sounds) ReloadWaves();
  ReportWriteFailure(result);
}

// The result is ignored: when the configured sounds pack cannot be read, the sounds in use stay.
void TCustomGameForm::ReloadWaves() { LoadOrKeep(host_.Paths().soundsPath, host_.Waves()); }

}  // namespace quarrion
