// The main window's reference windows: the word window that a click on a word
// brings up (pinned: a plain left click; unpinned: Ctrl + left click), the
// Intonation Index and the Tuning Idioms windows. Part of TSlideFrm.

#include "app/SlideShow.h"

#include "document/Book.h"
#include "document/DrawingColor.h"
#include "reference/QHelpMsg.h"
#include "reference/QLegend.h"
#include "reference/QSigns.h"

namespace lumora {

void TSlideFrm::createWordWindow()
{
    m_hintFrm = new THintFrm(this);
    const auto follow = [this] {
        const TPageView &view = m_viewer->View();
        m_hintFrm->SetColor(ToQColor(view.Layout().PageColor, view.Resolver));
    };
    follow();
    m_hintFrm->Localise(m_viewer->Language());
    connect(m_viewer.get(), &TViewer::ThemeChanged, m_hintFrm, follow);
    connect(m_viewer.get(), &TViewer::LanguageChanged, m_hintFrm, &THintFrm::Localise);
    connect(m_viewer.get(), &TViewer::WordClicked, this, &TSlideFrm::showWordWindow);
}

void TSlideFrm::showWordWindow(const THit &hit, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (!hit.Record || !ClickShowsWordWindow(m_hintFrm->Pin(), buttons, modifiers))
        return;
    RunCommand(QString(), [&] {
        const TPageView &view = m_viewer->View();
        const QImage picture = m_viewer->WordPicture(hit, THintFrm::CardColor(), THintFrm::WordPicturePixels,
                                                     THintFrm::WordPictureRoom());
        m_hintFrm->ShowWord(mapToGlobal(view.PageOrigin), hit.Text, view.ViewScale, view.Layout(), *hit.Record,
                            picture);
    });
}

void TSlideFrm::legend()
{
    auto *dialog = new TQLegendDlg(this);
    dialog->Localise(m_viewer->Language());
    dialog->SetIdioms(m_viewer->Idioms());
    const TPageView &view = m_viewer->View();
    const TLayoutParams layout = view.Layout();
    const uint32_t ruleMask = view.Sura.Book ? uint32_t(view.Sura.Book->LegendValue) : 0;
    dialog->ShowModal(layout, ruleMask, view.Resolver);
}

void TSlideFrm::tuning()
{
    auto *dialog = new TQSignsDlg(this);
    dialog->Localise(m_viewer->Language());
    const TPageView &view = m_viewer->View();
    const TLayoutParams layout = view.Layout();
    dialog->ShowModal(layout, view.Resolver);
}

} // namespace lumora
