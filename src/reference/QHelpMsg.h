#pragma once
// THintFrm, the word window: a small borderless, slightly translucent window
// that pops up beside a clicked word with the word in the old Kufic script and
// its sura, verse, rank, printed page, number of intonation rules and number
// (WordCard.h). A pin decides whether a plain click or a Ctrl+click brings it
// up. Any key without Ctrl, the wheel, and a press on the word, the frame or
// the panel close it; it hides when another window becomes active.
//
// The main window makes it once and owns it. Nothing here throws.

#include "document/LayoutParams.h"
#include "document/WordParams.h"
#include "reference/WordCard.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;

namespace lumora {

class THintFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientHeight = 220;
    static const QColor OutlineColor; // red 255, green 191, blue 0

    explicit THintFrm(QWidget *parent = nullptr);

    // Shows the window for a word: `origin` is the page's origin on the screen,
    // `viewScale` the layout units per screen pixel. `picture` is the word as
    // the page draws it, marks included (WordPicture.h); the word label shows
    // it, centred. Without one the label shows the record's text, which lacks
    // the marks drawn as signs.
    void ShowWord(QPoint origin, const QByteArray &word, double viewScale, const TLayoutParams &layout,
                  const TWordParams &record, const QImage &picture = QImage());
    // The largest word picture the label shows, in pixels, and the size the
    // page text takes in it.
    static QSize WordPictureRoom();
    // The colour of the card the word is shown on (the info-tip colour).
    static QColor CardColor();
    static constexpr int WordPicturePixels = 64;
    void Localise(int language);
    // The window's colour (the theme's page colour).
    void SetColor(const QColor &color);

    TPinState Pin() const { return m_pin; }
    void TogglePin();
    int PinPicture() const { return m_pinPicture; }

    // For the checks.
    QLabel *WordLabel() const { return m_labelKalima; }
    QWidget *Panel() const { return m_panel; }
    // Caption and value labels in the order Sura, Verse, Rank, Page, Rules, Num.
    QLabel *Caption(int index) const { return m_captions[std::size_t(index)]; }
    QLabel *Value(int index) const { return m_values[std::size_t(index)]; }
    QLabel *PinImage() const { return m_pinImage; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void setPinPicture(bool underMouse);
    void placeControls(int width);
    void mirrorPanel();

    QLabel *m_pinImage = nullptr;
    QLabel *m_labelKalima = nullptr;
    QLabel *m_separator = nullptr;
    QWidget *m_panel = nullptr;
    std::array<QLabel *, 6> m_captions{};
    std::array<QLabel *, 6> m_values{};
    std::array<QPixmap, 4> m_pinPictures;
    TPinState m_pin = TPinState::Pinned;
    int m_pinPicture = 0;
    int m_language = 0;
};

} // namespace lumora
