#pragma once
// TPathTreeCtrl, the paths control: holds the predication data of one reading
// (readers document, tree of chains of transmission, hint list), shows the
// graph of one node's subtree in a scrolling view and lets the user walk the
// tree with the mouse (a plain click opens the biography card, Shift+Click
// walks up, Ctrl+Click walks down, dragging the background scrolls), copy
// texts about a node and export the graph. A legend bar above the view names
// the colours of the kinds of boxes.
//
// Ownership: the control owns its reading data, its renderer, the
// legend hint window and the biography card (created on first use). Loading
// throws lumora::Error naming the archive and the entry (SelectReading,
// LoadReading); the menu commands catch what they meet and show it in an
// error box. What a load replaced before an error stays replaced; the view
// then shows the root of whatever tree is held.

#include "predication/ReadingData.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace lumora {

class TLabelAr;
class TPathHintFrm;
class TPathImageView;
class TPathsRender;
class TShapeEx;
class THintWindowAr;

class TPathTreeCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 28;
    static constexpr int LegendCount = 5;

    explicit TPathTreeCtrl(QWidget *parent = nullptr);
    ~TPathTreeCtrl() override;

    // Base folder of the data folder, with a trailing "/".
    void SetProgramFolder(const QString &folder) { m_programFolder = folder; }
    const QString &ProgramFolder() const { return m_programFolder; }
    void SetPassword(const QString &password) { m_password = password; }
    const QString &Password() const { return m_password; }
    // Centre a shown node on the screen rather than in the view.
    void SetCentreOnScreen(bool centre) { m_centreOnScreen = centre; }

    // Loads the reading from the archive of the way unless it is the reading
    // held (loaded whole) and `force` is false. Throws what the load meets.
    void SelectReading(int reading, int way, bool force);
    // Loads the reading's files from an archive and shows the tree's root.
    void LoadReading(const QString &archivePath);
    // The reading last asked for, and the one whose files are held (0 when
    // none: no load yet, or the last one failed).
    int Reading() const { return m_reading; }
    int LoadedReading() const { return m_loadedReading; }

    // Draws the node's subtree (the first root's when none) and scrolls so
    // that the node stands at the top, horizontally centred.
    void ShowNode(TPathNode *node);
    TPathNode *ShownNode() const { return m_shownNode; }

    void SetLanguage(int language);
    // The next hint of the hint list, "[n]: hint"; empty without hints.
    QByteArray NextHint();

    // The commands of the node menu, for the node under the last right click.
    void Up();
    void Down();
    void Root();
    // The copy commands put Unicode text on the clipboard; they return false
    // and put nothing there when the node has no reader record.
    bool CopyPath();
    bool CopyBiography();
    bool CopyFullName();
    // The background menu's copy: the picture cut to its content height.
    // Throws, copying nothing, when there is no graph or it is too large for
    // one bitmap.
    void CopyPicture();
    // Writes the graph by the file's extension (png, emf, bmp, txt, svg; any
    // case); returns false when the extension is none of these.
    bool ExportGraph(const QString &fileName);
    // Runs the save dialog and exports.
    void Export();

    // The node under the last right click (none after any other press).
    TPathNode *PopupNode() const { return m_popupNode; }
    void SetPopupNode(TPathNode *node) { m_popupNode = node; }

    // The status line of the last copy command ("" when it copied).
    const QString &Status() const { return m_status; }

    TReadingData &Data() { return m_data; }
    TPathsRender &Render() { return *m_render; }
    TPathImageView *View() const { return ImgView321; }
    TPathHintFrm *Card() const { return m_card; }
    QWidget *Bar() const { return m_bar; }
    TShapeEx *Legend(int index) const { return m_legend[size_t(index)]; }
    TLabelAr *SourceLabel() const { return LabelBib; }
    QLabel *CloseLabel() const { return m_closeLabel; }
    THintWindowAr *LegendHint() const { return m_hintWindow; }
    const QByteArray &LegendHintText(int index) const { return m_legendHints[size_t(index)]; }

    QMenu *NodeMenu() const { return PopupMenu1; }
    QMenu *BackgroundMenu() const { return PopupMenu2; }

    // The node whose box holds a point of the view (client coordinates).
    TPathNode *NodeAt(QPoint viewPoint) const;
    // A node's box in the view's client coordinates (empty when not drawn).
    QRect NodeRectInView(const TPathNode *node) const;
    // Opens the biography card for a node's box.
    void ShowCardFor(TPathNode *node);

signals:
    // The close label was clicked.
    void CloseRequested();
    void StatusChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createBar();
    void createMenus();
    void placeBar();
    // A press on the view; a double click's second press walks nowhere.
    bool viewMousePress(QMouseEvent *event, bool secondOfDouble);
    void nodeClick(TPathNode *node, Qt::KeyboardModifiers modifiers);
    void showLegendHint(int index);
    void hideLegendHint();
    void updateNodeMenu();
    void setStatus(const QString &text);
    // Puts the text made from the pop-up node's reader record on the
    // clipboard; a node without a record copies nothing and says so.
    bool copyReaderText(const std::function<QString(const QString &number, const TXMLReaderType &reader)> &text);
    TPathHintFrm *card();
    // Runs a menu command; an error shows in an error box.
    void runCommand(const QString &what, const std::function<void()> &body);

    QString m_programFolder;
    std::array<QByteArray, LegendCount + 1> m_legendHints;
    int m_reading = 5;
    int m_loadedReading = 0;
    bool m_dragging = false;
    QPoint m_dragPoint;
    bool m_centreOnScreen = false;
    int m_languageOffset = 0;
    TReadingData m_data;
    std::unique_ptr<TPathsRender> m_render;
    TPathNode *m_popupNode = nullptr;
    TPathNode *m_shownNode = nullptr;
    QString m_password;
    QString m_status;

    // Controls under the designer's names.
    QWidget *m_bar = nullptr;
    TPathImageView *ImgView321 = nullptr;
    std::array<TShapeEx *, LegendCount> m_legend{};
    TLabelAr *LabelWay_NB = nullptr;
    TLabelAr *LabelBib = nullptr;
    QLabel *m_dotLabel = nullptr;
    QLabel *m_closeLabel = nullptr;
    THintWindowAr *m_hintWindow = nullptr;
    TPathHintFrm *m_card = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Ascendent1 = nullptr;
    QAction *Descendent1 = nullptr;
    QAction *Root1 = nullptr;
    QAction *CopyFullName1 = nullptr;
    QAction *CopyBiography1 = nullptr;
    QAction *CopyPath1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Export1 = nullptr;
    QAction *Copy1 = nullptr;
};

} // namespace lumora
