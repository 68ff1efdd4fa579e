/*
 * Builds the viewer's command popup and keeps it in step with the window's state. The constructor
 * lays out the items in menu order through addItem and the add...Menu helpers. Each item's
 * triggered signal becomes CommandChosen with a command and an argument, and each item is recorded
 * in m_itemOfCommand so CaptionOf can find it. SetCaptions later rewrites the captions from the
 * string table. The Check... methods, EnablePageCommands and ShowRecent let the window push its
 * language, theme, options, page state and recent list into the menu. The Settings and Themes
 * helpers must run before SetCaptions, because it indexes the lists they fill.
 */
#include "app/ViewerMenu.h"

#include "app/DisplayOptions.h"
#include "app/Themes.h"
#include "app/RecentList.h"
#include "foundation/StringTable.h"

#include <QAction>
#include <QActionGroup>

namespace lumora {

namespace {

// Appends an ellipsis only when dots is set: dotted("Open", true) gives "Open...", and
// dotted("Open", false) gives "Open".
QString dotted(const QString &text, bool dots)
{
    return dots ? text + QStringLiteral("...") : text;
}

} // namespace

TViewerMenu::TViewerMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("PopupMenu1"));
    using C = ViewerCommand;
    Open1 = addItem(this, QStringLiteral("Open..."), QStringLiteral("Open1"), QKeySequence(Qt::CTRL | Qt::Key_O), C::Open);
    // Reopen is a submenu that ShowRecent fills, so it is created with addMenu rather than
    // addItem, and its command entry is added at the end of the constructor.
    Reopen1 = addMenu(QStringLiteral("Reopen"));
    Reopen1->setObjectName(QStringLiteral("Reopen1"));
    SaveAs1 = addItem(this, QStringLiteral("Save As..."), QStringLiteral("SaveAs1"), {}, C::SaveAs);
    Print1 = addItem(this, QStringLiteral("Print..."), QStringLiteral("Print1"), QKeySequence(Qt::CTRL | Qt::Key_P), C::Print);
    PrintPreview1 = addItem(this, QStringLiteral("Print Preview"), QStringLiteral("PrintPreview1"), {}, C::PrintPreview);
    ISNAD1 = addItem(this, QStringLiteral("Reading Predication"), QStringLiteral("ISNAD1"), QKeySequence(Qt::Key_F12),
                     C::ReadingPredication);
    Properties1 = addItem(this, QStringLiteral("Properties..."), QStringLiteral("Properties1"), {}, C::Properties);
    addSeparator();
    addLanguageMenu();
    addSettingsMenu();
    addThemesMenu();
    Tuning1 = addItem(this, QStringLiteral("Tuning Idioms"), QStringLiteral("Tuning1"), {}, C::Tuning);
    Legend1 = addItem(this, QStringLiteral("Intonation Index"), QStringLiteral("Legend1"), {}, C::Legend);
    addSeparator();
    First1 = addItem(this, QStringLiteral("First"), QStringLiteral("First1"), QKeySequence(Qt::CTRL | Qt::Key_Home), C::FirstPage);
    Last1 = addItem(this, QStringLiteral("Last"), QStringLiteral("Last1"), QKeySequence(Qt::CTRL | Qt::Key_End), C::LastPage);
    Next1 = addItem(this, QStringLiteral("Next"), QStringLiteral("Next1"), QKeySequence(Qt::Key_PageDown), C::NextPage);
    Previous1 = addItem(this, QStringLiteral("Prior"), QStringLiteral("Previous1"), QKeySequence(Qt::Key_PageUp), C::PriorPage);
    addSeparator();
    GotoAya1 = addItem(this, QStringLiteral("Go to Verse..."), QStringLiteral("GotoAya1"), QKeySequence(Qt::Key_F3), C::GoToVerse);
    GotoPage1 = addItem(this, QStringLiteral("Go to Page..."), QStringLiteral("GotoPage1"), QKeySequence(Qt::Key_F4), C::GoToPage);
    GotoMushafPage1 = addItem(this, QStringLiteral("Go to Mushaf page..."), QStringLiteral("GotoMushafPage1"),
                              QKeySequence(Qt::CTRL | Qt::Key_G), C::GoToMushafPage);
    GotoHizb1 = addItem(this, QStringLiteral("Go to Hizb..."), QStringLiteral("GotoHizb1"), QKeySequence(Qt::Key_F6), C::GoToHizb);
    addSeparator();
    Comments1 = addItem(this, QStringLiteral("Comments..."), QStringLiteral("Comments"), {}, C::Comments);
    // Comments1 stays hidden but remains in m_itemOfCommand, so CaptionOf(Comments) still returns
    // its caption.
    Comments1->setVisible(false);
    // The word where the menu was opened: Alt+click is taken by many window managers.
    CommentWord1 = addItem(this, QStringLiteral("Comment on this word..."), QStringLiteral("CommentWord1"),
                           QKeySequence(Qt::Key_F2), C::CommentOnWord, 1);
    addSoundMenu();
    addSeparator();
    Help1 = addItem(this, QStringLiteral("Help"), QStringLiteral("Help1"), QKeySequence(Qt::Key_F1), C::Help);
    About1 = addItem(this, QStringLiteral("About..."), QStringLiteral("About1"), {}, C::About);
    addSeparator();
    Exit1 = addItem(this, QStringLiteral("Exit"), QStringLiteral("Exit1"), QKeySequence(Qt::Key_Escape), C::Exit);
    // Escape has no item of its own, so mapping it to Exit1 makes CaptionOf(Escape) return the
    // Exit caption. The submenu commands below are emitted by sub-items built without addItem, so
    // their captions come from the submenu actions.
    m_itemOfCommand.insert(C::Escape, Exit1);
    m_itemOfCommand.insert(C::Reopen, Reopen1->menuAction());
    m_itemOfCommand.insert(C::SelectLanguage, Language1);
    m_itemOfCommand.insert(C::ToggleSetting, Settings1);
    m_itemOfCommand.insert(C::SelectTheme, Themes1);
}

QString TViewerMenu::CaptionOf(ViewerCommand command) const
{
    // QMap::value returns a null pointer for a command that no item carries, which yields the
    // empty string.
    const QAction *item = m_itemOfCommand.value(command);
    return item ? item->text() : QString();
}

QAction *TViewerMenu::addItem(QMenu *menu, const QString &caption, const QString &name, const QKeySequence &shortcut,
                              ViewerCommand command, int argument)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    // The keys are the key handler's; the menu only shows them.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // With WidgetShortcut, the key acts only while the menu widget itself has focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    // The lambda reads action->text() when triggered rather than the caption passed in, so after
    // SetCaptions the signal carries the caption in the current language.
    connect(action, &QAction::triggered, this,
            [this, command, argument, action] { emit CommandChosen({command, argument}, action->text()); });
    // A later item with the same command replaces an earlier one in the map, so CaptionOf reports
    // the item added last.
    m_itemOfCommand.insert(command, action);
    return action;
}

void TViewerMenu::addLanguageMenu()
{
    QMenu *languages = addMenu(QStringLiteral("Language"));
    Language1 = languages->menuAction();
    // The group is exclusive, so checking one language unchecks the other two. It is parented to
    // the menu.
    auto *group = new QActionGroup(this);
    Arabic1 = languages->addAction(QStringLiteral("عربية"));
    English1 = languages->addAction(QStringLiteral("English"));
    Francais1 = languages->addAction(QStringLiteral("Français"));
    // The tags are the numbers CheckLanguage maps back: 0 English, 1 French and 2 Arabic. Every
    // language item reports Language1's caption, not its own, and Arabic1 keeps this caption
    // because SetCaptions has no entry for it.
    const struct {
        QAction *item;
        int tag;
    } items[] = {{Arabic1, 2}, {English1, 0}, {Francais1, 1}};
    for (const auto &entry : items) {
        const int tag = entry.tag;
        entry.item->setCheckable(true);
        entry.item->setData(tag);
        group->addAction(entry.item);
        connect(entry.item, &QAction::triggered, this,
                [this, tag] { emit CommandChosen({ViewerCommand::SelectLanguage, tag}, Language1->text()); });
    }
    // English, tag 0, stays checked until the window calls CheckLanguage.
    English1->setChecked(true);
}

void TViewerMenu::addSettingsMenu()
{
    QMenu *settings = addMenu(QStringLiteral("Settings"));
    Settings1 = settings->menuAction();
    // There is no action group here, so each display option is checked independently. SettingItems
    // follows the order of DisplayOptions(), and SetCaptions indexes positions 0 to 8, so the list
    // needs at least nine options.
    for (const TDisplayOption &option : DisplayOptions()) {
        QAction *action = settings->addAction(QString::fromLatin1(option.Caption));
        action->setObjectName(QString::fromLatin1(option.Item));
        action->setCheckable(true);
        action->setChecked(option.CheckedAtStart);
        action->setData(option.Tag);
        // The shortcut is the option's single Latin-1 key character, with no modifier.
        action->setShortcut(QKeySequence(QChar::fromLatin1(option.Key)));
        action->setShortcutContext(Qt::WidgetShortcut);
        const int tag = option.Tag;
        connect(action, &QAction::triggered, this,
                [this, tag] { emit CommandChosen({ViewerCommand::ToggleSetting, tag}, Settings1->text()); });
        SettingItems.append(action);
    }
}

void TViewerMenu::addThemesMenu()
{
    QMenu *themes = addMenu(QStringLiteral("Themes"));
    Themes1 = themes->menuAction();
    auto *group = new QActionGroup(this);
    for (const TThemeItem &theme : lumora::ThemeItems()) {
        QAction *action = themes->addAction(QString::fromLatin1(theme.Caption));
        action->setObjectName(QString::fromLatin1(theme.Item));
        action->setCheckable(true);
        action->setData(theme.Tag);
        // Alt plus the theme's digit: an AltDigit of 3 gives Qt::Key_0 + 3, which is Alt+3.
        action->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_0 + theme.AltDigit)));
        action->setShortcutContext(Qt::WidgetShortcut);
        group->addAction(action);
        const int tag = theme.Tag;
        connect(action, &QAction::triggered, this,
                [this, tag] { emit CommandChosen({ViewerCommand::SelectTheme, tag}, Themes1->text()); });
        // CheckTheme indexes ThemeItems by position, and SetCaptions uses positions 0 to 6, so at
        // least seven themes are needed.
        ThemeItems.append(action);
    }
}

void TViewerMenu::addSoundMenu()
{
    QMenu *sound = addMenu(QStringLiteral("Sound Player"));
    SoundPlayer = sound->menuAction();
    PlayAudio1 = addItem(sound, QStringLiteral("Play"), QStringLiteral("PlayAudio1"), {}, ViewerCommand::PlayCommand);
    StopAudio1 = addItem(sound, QStringLiteral("Stop"), QStringLiteral("StopAudio1"), {}, ViewerCommand::StopPlayback);
    // Stop starts disabled, and the audio player's StopEnabledChanged signal drives it from then
    // on.
    StopAudio1->setEnabled(false);
    sound->addSeparator();
    ConfigAudio1 = addItem(sound, QStringLiteral("Config..."), QStringLiteral("ConfigAudio1"), {}, ViewerCommand::ConfigAudio);
}

void TViewerMenu::SetCaptions(int language)
{
    struct Caption {
        QAction *item;
        int baseId;
        bool dots;
    };
    // Each entry pairs an item with a base number that is passed, with the language, to TextId.
    // The setting and theme entries name list positions, not list order, so each text lands on the
    // item at the named position.
    const Caption captions[] = {
        {Open1, 5001, true},        {Reopen1->menuAction(), 5002, false}, {SaveAs1, 5118, false},
        {Print1, 5004, false},      {PrintPreview1, 5005, false},
        {Help1, 5037, false},       {Properties1, 5099, true},            {ISNAD1, 5036, false},
        {Legend1, 5119, false},     {Tuning1, 5120, false},               {About1, 5038, true},
        {Exit1, 5006, false},       {GotoAya1, 5013, true},               {GotoPage1, 5014, true},
        {GotoMushafPage1, 5241, true},
        {GotoHizb1, 5015, true},    {First1, 5011, false},                {Last1, 5012, false},
        {Next1, 5009, false},       {Previous1, 5010, false},             {Language1, 5031, false},
        {Francais1, 5034, false},   {English1, 5033, false},              {Settings1, 5029, false},
        {SettingItems[3], 5063, false}, {SettingItems[4], 5064, false},   {SettingItems[0], 5065, false},
        {SettingItems[1], 5066, false}, {SettingItems[2], 5067, false},   {SettingItems[6], 5125, false},
        {SettingItems[5], 5068, false}, {SettingItems[7], 5069, false},   {SettingItems[8], 5070, false},
        {Themes1, 5028, false},     {ThemeItems[0], 5071, false},         {ThemeItems[1], 5072, false},
        {ThemeItems[4], 5073, false}, {ThemeItems[3], 5074, false},       {ThemeItems[2], 5075, false},
        {ThemeItems[5], 5076, false}, {ThemeItems[6], 5077, false},       {Comments1, 5022, true},
        {SoundPlayer, 5023, false}, {PlayAudio1, 5024, false},            {StopAudio1, 5025, false},
        {ConfigAudio1, 5026, true}, {CommentWord1, 5240, false},
    };
    // Items without an entry, such as Arabic1 and the Reopen entries, keep their captions.
    for (const Caption &caption : captions)
        caption.item->setText(dotted(LoadText(TextId(caption.baseId, language)), caption.dots));
}

void TViewerMenu::CheckLanguage(int language)
{
    // A value of 1 selects French and 2 selects Arabic. Any other value, including 0 or an
    // out-of-range one, falls to English, and the exclusive group clears the previous check.
    QAction *item = language == 1 ? Francais1 : language == 2 ? Arabic1 : English1;
    item->setChecked(true);
}

void TViewerMenu::CheckTheme(int theme)
{
    // An out-of-range theme, such as -1 or ThemeItems.size(), leaves the current check untouched.
    if (theme >= 0 && theme < ThemeItems.size())
        ThemeItems[theme]->setChecked(true);
}

void TViewerMenu::CheckOptions(const std::function<bool(int tag)> &checked)
{
    // Each item's tag is read back from the data() set in addSettingsMenu, and the callback alone
    // decides the check.
    for (QAction *item : SettingItems)
        item->setChecked(checked(item->data().toInt()));
}

void TViewerMenu::EnablePageCommands(bool enabled)
{
    // Settings1 and Themes1 are submenu actions, so disabling them shuts their whole submenus.
    // Items outside this list, such as GotoMushafPage1 and GotoHizb1, keep their state.
    for (QAction *action : {SaveAs1, Print1, PrintPreview1, Properties1, Settings1, Themes1, Legend1, Tuning1, First1, Last1, Next1,
                            Previous1, GotoAya1, GotoPage1, CommentWord1})
        action->setEnabled(enabled);
}

void TViewerMenu::ShowRecent(const QList<uint32_t> &tags)
{
    // clear() deletes the previous entries that the menu owns, together with their connections.
    Reopen1->clear();
    for (int i = 0; i < tags.size(); ++i) {
        QAction *action = Reopen1->addAction(TRecentList::Caption(tags[i]));
        action->setData(tags[i]);
        // The argument sent is the entry's position i, not its tag: with tags {a, b}, choosing the
        // second entry emits Reopen with 1. The tag itself sits in data().
        connect(action, &QAction::triggered, this,
                [this, i] { emit CommandChosen({ViewerCommand::Reopen, i}, Reopen1->menuAction()->text()); });
    }
}

} // namespace lumora
