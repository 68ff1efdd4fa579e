#include "app/HelpWindow.h"

#include "foundation/StringTable.h"
#include "document/DataFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lumora {

namespace {

QPointer<THelpWindow> &openHelpWindow()
{
    static QPointer<THelpWindow> window;
    return window;
}

} // namespace

THelpWindow::THelpWindow(int language, QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(LoadText(TextId(5039, language >= 0 && language <= 2 ? language : 0)));
    Browser = new QTextBrowser(this);
    Browser->setOpenExternalLinks(false);
    Browser->setSource(QUrl(QStringLiteral("qrc") + GuideResource(language)));
    if (language == 2)
        Browser->setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Browser);
    resize(720, 600);
}

QString THelpWindow::GuideResource(int language)
{
    static const char *const names[] = {"en", "fr", "ar"};
    const char *name = names[(language >= 0 && language <= 2) ? language : 0];
    return QStringLiteral(":/help/%1.html").arg(QLatin1String(name));
}

QString InstalledHelpFile(const QString &programFolder)
{
    const QString file = programFolder + QStringLiteral("Help/LumoraV.chm");
    return QFileInfo(file).isFile() ? file : QString();
}

void ShowHelp(int language, QWidget *parent)
{
    if (openHelpWindow())
        openHelpWindow()->close();
    const QString file = InstalledHelpFile(ProgramFolder());
    if (!file.isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    auto *window = new THelpWindow(language, parent);
    openHelpWindow() = window;
    window->show();
    window->raise();
}

} // namespace lumora
