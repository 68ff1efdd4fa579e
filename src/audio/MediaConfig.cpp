/*
 * Holds the Audio Config dialog's controls and a working copy of the media settings, with the file
 * list of that copy's folder. Execute loads the copy into the controls, rebuilds the list and runs
 * the dialog modally, then writes the accepted folder and format back into the copy. The
 * missing-suras line is drawn from that list in the language last given to Localise. Playback asks
 * FileOfSura, which rescans the folder at each call.
 */
#include "audio/MediaConfig.h"

#include "foundation/CodePage.h"
#include "foundation/StringTable.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace lumora {

namespace {

// "Every sura has a file." and "Suras without a file: %1".
constexpr int EverySuraHasAFileText = 5222;
constexpr int SurasWithoutAFileText = 5223;

} // namespace

TMMConfigDlg::TMMConfigDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MMConfigDlg"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(475, 300);

    PathLabel = new QLabel(this);
    MediaPathEdit = new QLineEdit(this);
    MediaPathEdit->setObjectName(QStringLiteral("MediaPathEdit"));
    BrowseBtn = new QToolButton(this);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    BrowseBtn->setText(QStringLiteral("..."));
    FormatLabel = new QLabel(this);
    AudioFormatBox = new QComboBox(this);
    AudioFormatBox->setObjectName(QStringLiteral("AudioFormatBox"));
    // The items are added in format order, so a box index is the format number that Execute reads
    // back and MediaSampleLine receives.
    for (int format = 0; format < MediaFormatCount; ++format)
        AudioFormatBox->addItem(MediaFormatItem(format));
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    HintLabel = new QLabel(this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    HintLabel->setWordWrap(true);
    SampleLabel = new QLabel(this);
    SampleLabel->setObjectName(QStringLiteral("SampleLabel"));
    MissingLabel = new QLabel(this);
    MissingLabel->setObjectName(QStringLiteral("MissingLabel"));
    MissingLabel->setWordWrap(true);
    MissingLabel->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    AcceptBtn = new QPushButton(this);
    AcceptBtn->setObjectName(QStringLiteral("AcceptBtn"));
    AcceptBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(PathLabel, 0, 0, 1, 3);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(MediaPathEdit);
    pathRow->addWidget(BrowseBtn);
    grid->addLayout(pathRow, 1, 0, 1, 3);
    grid->addWidget(FormatLabel, 2, 0, 1, 3);
    grid->addWidget(AudioFormatBox, 3, 0, 1, 3);
    grid->addWidget(icon, 4, 0, Qt::AlignTop);
    auto *hints = new QVBoxLayout;
    hints->addWidget(HintLabel);
    hints->addSpacing(4);
    hints->addWidget(SampleLabel);
    hints->addWidget(MissingLabel);
    hints->addStretch();
    grid->addLayout(hints, 4, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AcceptBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // Changing the format only renews the sample line; the file list and missing-suras line keep
    // the old format until Accept or a browse rebuilds them.
    connect(AudioFormatBox, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(BrowseBtn, &QToolButton::clicked, this, &TMMConfigDlg::browse);
    connect(AcceptBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Language 0 gives the controls their first texts, and through showMissing the missing-suras
    // line, before any Localise from outside.
    Localise(0);
}

void TMMConfigDlg::Localise(int language)
{
    // Kept so that later showMissing calls, made on browse or Accept, use the same language as the
    // rest of the dialog.
    m_language = language;
    setWindowTitle(LoadText(TextId(5183, language)));
    PathLabel->setText(LoadText(TextId(5184, language)));
    FormatLabel->setText(LoadText(TextId(5185, language)));
    HintLabel->setText(LoadText(TextId(5187, language)));
    AcceptBtn->setText(LoadText(TextId(5098, language)));
    CancelBtn->setText(LoadText(TextId(5044, language)));
    showMissing();
}

void TMMConfigDlg::SetMediaData(const TMediaData &media)
{
    m_media = media;
}

void TMMConfigDlg::updateSample()
{
    // The sample is bytes in code page 1256, turned into a QString here.
    SampleLabel->setText(AnsiToWide(MediaSampleLine(AudioFormatBox->currentIndex())));
}

void TMMConfigDlg::buildList()
{
    m_list.Build(m_media.folder, m_media.format);
    showMissing();
}

void TMMConfigDlg::showMissing()
{
    // With an empty folder the line is cleared instead, though SurasWithoutFile still gives every
    // sura, so no "missing" list is shown when no folder is set.
    const QList<int> missing = m_list.SurasWithoutFile();
    if (m_media.folder.isEmpty())
        MissingLabel->clear();
    else if (missing.isEmpty())
        MissingLabel->setText(LoadText(TextId(EverySuraHasAFileText, m_language)));
    else
        MissingLabel->setText(LoadText(TextId(SurasWithoutAFileText, m_language)).arg(SuraRangesText(missing)));
}

bool TMMConfigDlg::Execute()
{
    MediaPathEdit->setText(m_media.folder);
    // A stored format of 3 or more shows as format 0, and Accept then stores 0.
    AudioFormatBox->setCurrentIndex(m_media.format < MediaFormatCount ? m_media.format : 0);
    // Called directly because setCurrentIndex emits no change when the index is already the one
    // set, and the sample would stay empty or stale.
    updateSample();
    // Files may have come or gone since the last look.
    buildList();
    AcceptBtn->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    const QString folder = MediaPathEdit->text();
    const uint8_t format = uint8_t(AudioFormatBox->currentIndex());
    // The list is rebuilt only when the folder or format changed; otherwise the build made before
    // exec already matches.
    if (folder != m_media.folder || format != m_media.format) {
        m_media.folder = folder;
        m_media.format = format;
        buildList();
    }
    return true;
}

void TMMConfigDlg::browse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select the Media Directory"), QString(),
                                                             QFileDialog::ShowDirsOnly);
    // An empty result means the folder dialog was cancelled, and everything is left as it was.
    if (folder.isEmpty())
        return;
    // A chosen folder goes into the working copy at once, ending in "/", so the missing line can
    // show its files before Accept. At Accept the edit holds that same text, so no second rebuild
    // follows.
    m_media.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    MediaPathEdit->setText(m_media.folder);
    buildList();
}

QString TMMConfigDlg::FileOfSura(int n)
{
    // Looked up in the folder as it is now: files may have come or gone.
    buildList();
    return m_list.FileOfSura(n);
}

} // namespace lumora
