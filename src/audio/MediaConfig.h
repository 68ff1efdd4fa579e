#pragma once
// TMMConfigDlg, the Audio Config dialog: the folder of the sura recordings
// (typed, or chosen with the folder browser), the audio format, a sample of
// accepted file names, and which suras of the folder have no file. It keeps a
// working copy of the media settings and the file list of its folder, in which
// playback looks up the file of a sura.
//
// Lifecycle: created at start-up, lives until the program ends; the file list
// is built again at each showing, at each change of folder or format and at
// each lookup, so that it follows the files added, renamed or removed.
// Nothing here throws.

#include "app/Settings.h"
#include "audio/MediaFiles.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lumora {

class TMMConfigDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMMConfigDlg(QWidget *parent = nullptr);

    // Copies the settings in force into the working copy.
    void SetMediaData(const TMediaData &media);
    const TMediaData &MediaData() const { return m_media; }
    // Shows the dialog; true on Accept, with the working copy updated.
    bool Execute();
    // The full path of the file of sura n in the working copy's folder as it
    // is now, or empty.
    QString FileOfSura(int n);
    void Localise(int language);

    // The controls, for the tests.
    QLineEdit *MediaPathEdit = nullptr;
    QToolButton *BrowseBtn = nullptr;
    QComboBox *AudioFormatBox = nullptr;
    QLabel *PathLabel = nullptr;
    QLabel *FormatLabel = nullptr;
    QLabel *HintLabel = nullptr;
    QLabel *SampleLabel = nullptr;
    QLabel *MissingLabel = nullptr;
    QPushButton *AcceptBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void updateSample();
    void buildList();
    void showMissing();
    void browse();

    TMediaData m_media;
    TMediaFileList m_list;
    int m_language = 0;
};

} // namespace lumora
