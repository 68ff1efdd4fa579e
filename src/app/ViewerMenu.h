#pragma once
// TViewerMenu, the command menu PopupMenu1 of the main window: its items under
// the designer's names, their captions in the three languages, the Reopen,
// Language, Settings, Themes and Sound Player submenus, and which items need a
// page. Choosing an item signals its command (KeyMap.h); the window carries it
// out. The checks of the submenus show the state the window hands in.
//
// Owned by the main window. Nothing here throws.

#include "app/KeyMap.h"

#include <QList>
#include <QMap>
#include <QMenu>

#include <cstdint>
#include <functional>

class QAction;

namespace lumora {

class TViewerMenu : public QMenu {
    Q_OBJECT
public:
    explicit TViewerMenu(QWidget *parent);

    // The items, under the designer's names.
    QAction *Open1, *SaveAs1, *Print1, *PrintPreview1, *ISNAD1, *Properties1, *Language1, *Settings1, *Themes1, *Tuning1, *Legend1;
    QAction *First1, *Last1, *Next1, *Previous1, *GotoAya1, *GotoPage1, *GotoMushafPage1, *GotoHizb1, *Comments1, *SoundPlayer;
    QAction *PlayAudio1, *StopAudio1, *ConfigAudio1, *CommentWord1, *Help1, *About1, *Exit1;
    QAction *Arabic1, *English1, *Francais1;
    QMenu *Reopen1;
    QList<QAction *> SettingItems; // in menu order, tag in data()
    QList<QAction *> ThemeItems;   // tag = position

    // Every caption from the string table in language 0..2.
    void SetCaptions(int language);
    void CheckLanguage(int language);
    void CheckTheme(int theme);
    // The check of each display option item, asked by tag.
    void CheckOptions(const std::function<bool(int tag)> &checked);
    // Enables or disables the items that need a page.
    void EnablePageCommands(bool enabled);
    // The entries of the Reopen submenu, newest first.
    void ShowRecent(const QList<uint32_t> &tags);
    // The caption of the item (or submenu) that carries the command, for the
    // messages of the command; Esc is the Exit item's key. Empty for a command
    // that no item carries.
    QString CaptionOf(ViewerCommand command) const;

signals:
    // caption: the item's caption, for the messages of the command.
    void CommandChosen(lumora::KeyCommand command, const QString &caption);

private:
    QAction *addItem(QMenu *menu, const QString &caption, const QString &name, const QKeySequence &shortcut,
                     ViewerCommand command, int argument = 0);
    void addLanguageMenu();
    void addSettingsMenu();
    void addThemesMenu();
    void addSoundMenu();

    QMap<ViewerCommand, QAction *> m_itemOfCommand;
};

} // namespace lumora
