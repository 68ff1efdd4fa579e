#pragma once
// Ties the comments window to the main window: Alt+left click on a word (or
// the menu's "Comment on this word...", F2) opens the comment editor for it,
// the Comments command (Ctrl+B, the menu item) opens the list and Locate goes
// to the comment's word with its bookmark highlight; the words that carry
// comments are marked on the pages, read from the store off the window's
// thread at start and after every change.

namespace lumora {

class TBookmarkFrm;
class TSlideFrm;

void ConnectBookmarks(TSlideFrm &mainWindow, TBookmarkFrm &bookmarks);

} // namespace lumora
