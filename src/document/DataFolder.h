#pragma once
// Where the data of the viewer lives and how the archive of a way is opened.
// The program's own folders, the data folder "DataLM/" and the fonts folder
// "fonts/", are looked for beside the executable first (the build folder),
// then in "../share/lumora-viewer/" beside it (an installed prefix), then in
// "lumora-viewer/" of each XDG data directory. Each way (1..46) has its own
// archive "LumoraL_<way>.vlm" in the data folder. One archive is open at
// a time: the caller keeps the full name of the open one (empty while none is).

#include <QString>
#include <QStringList>

namespace lumora {

class TArchive;

// The folder of the running executable, with a trailing "/". Needs the
// application object to exist.
QString ProgramFolder();

// The first of these folders that exists, with a trailing "/":
//   programFolder + name
//   programFolder + "../share/lumora-viewer/" + name
//   <directory> + "/lumora-viewer/" + name, for each of dataDirectories in turn
// With none, the first one, so that a message about it names the usual place.
// programFolder ends with "/".
QString LocateProgramFolder(const QString &name, const QString &programFolder, const QStringList &dataDirectories);

// The XDG data directories: the user's ($XDG_DATA_HOME) first, then the
// system's ($XDG_DATA_DIRS).
QStringList XdgDataDirectories();

// The data folder "DataLM/" of the running program.
QString DataFolder();
// The data folder found from a given program folder (which ends with "/").
QString DataFolderOf(const QString &programFolder);
// The fonts folder "fonts/" of the running program.
QString ProgramFontsFolder();

// The full name of the archive of a way: dataFolder + "LumoraL_<way>.vlm",
// the way as a plain decimal number.
QString WayArchiveName(int way, const QString &dataFolder);
QString WayArchiveName(int way);

// Makes the archive of the way the open one. Returns false, touching nothing,
// when its name equals openArchiveName exactly (case-sensitive). Otherwise
// closes the open archive, sets openArchiveName to the new name, opens it and
// returns true. Reads no item.
// Throws lumora::Error naming the archive file when it is missing, unreadable
// or not a ZIP archive; the archive is then closed and openArchiveName is
// empty, so that choosing the same way again tries to open it again.
bool OpenWayArchive(TArchive &archive, QString &openArchiveName, int way, const QString &dataFolder);

} // namespace lumora
