#pragma once
// Registration of the viewer with the desktop as the program of its data files
// (".vlm"), done at every start: a desktop entry for the program and a
// shared-mime-info package for the file type, both in the user's data folder
// ($XDG_DATA_HOME, usually ~/.local/share):
//
//   applications/lumora-viewer.desktop   Exec="<program>" %f, MimeType=<type>;
//   mime/packages/lumora-vlm.xml         <type> with the glob "*<extension>"
//
// An installed package brings both files into a system data folder
// ($XDG_DATA_DIRS); the program then writes none of its own.
//
// Files are written only when their content changes. When the type was not
// registered before, the desktop's databases are refreshed in the background
// (update-mime-database, update-desktop-database), when those tools exist.
//
// The program path is the only variable part of the command line; it is quoted
// by the desktop entry rules, and a path with a line break is refused. Nothing
// here throws: failures come back in the result.

#include <QString>
#include <QStringList>

namespace lumora {

struct TFileAssociation {
    QString ProgramId;    // "Lumora.Viewer"
    QString Extension;    // ".vlm"
    QString Description;  // "LMViewer Data File"
    QString MimeType;     // "application/x-lumora-viewer-data"
    QString ProgramPath;  // the executable, absolute
    QString IconFile;     // used when it exists; may be empty
};

struct TAssociationResult {
    bool Written = false;      // both files are in place
    bool MimeTypeWasNew = false;
    QString DesktopFile;
    QString MimePackageFile;
    QString Problem;           // what went wrong, when not Written
};

// The viewer's own association: ".vlm" files, the running executable, the
// icon file "qvdata.ic" of the data folder.
TFileAssociation ViewerFileAssociation();

// The Exec value for a program path: the path in double quotes (with '"', '`',
// '$' and '\' escaped by a backslash, then '\' doubled and '%' doubled for the
// entry's string syntax), followed by " %f".
QString DesktopExecLine(const QString &programPath);

// Writes the two files under dataHome (default: the user's generic data
// folder) and, when refreshDatabases is set and the type was new, starts the
// refresh tools.
TAssociationResult RegisterFileAssociation(const TFileAssociation &association, QString dataHome = QString(),
                                           bool refreshDatabases = true);

// The system's data folders ($XDG_DATA_DIRS): the XDG data directories but
// the user's own.
QStringList SystemDataDirectories();

// Whether one of dataDirectories holds both the desktop entry and the MIME
// package under the names the program writes, as an installed package does.
bool AssociationInstalled(const QStringList &dataDirectories);

} // namespace lumora
