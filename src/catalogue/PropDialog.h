#pragma once
// TPropertiesDlg, the Properties dialog: shows, read-only, what is known of the
// open sura and its page file (catalogue facts, verse-count school, word count,
// reading selection, designer, version and date). The main window creates it
// for one showing, calls Show and frees it. Owns its controls.
//
// Fill and Show throw lumora::Error before anything is shown when the record's
// sura, reading, recitation, way or verse-count school is out of range.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

struct TSuraInfo;

class TPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPropertiesDlg(QWidget *parent = nullptr);

    // Fills the boxes from the record and the word count, captions the window
    // in `language` (0..2) and shows it modally until Esc or Close.
    void Show(const TSuraInfo &info, int wordCount, int language);

    // The boxes and captions as Show sets them, without showing the window.
    void Fill(const TSuraInfo &info, int wordCount);
    void Localise(int language);

    QLineEdit *EditSoura;
    QLineEdit *EditNumSoura;
    QLineEdit *EditRank;
    QLineEdit *EditSite;
    QLineEdit *EditAyaCount;
    QLineEdit *EditSplitMethode;
    QLineEdit *EditWordCount;
    QLineEdit *EditReader;
    QLineEdit *EditRecit;
    QLineEdit *EditWay;
    QLineEdit *EditDesigner;
    QLineEdit *EditVersion;
    QLineEdit *EditDate;
    QLabel *Image1;
    QPushButton *CloseBtn;

    static constexpr int ClientWidth = 340;
    static constexpr int ClientHeight = 430;

private:
    void FormCreate();

    // The label of each box, in form order, with its caption's base id.
    struct Row {
        QLabel *label;
        int textId;
    };
    QList<Row> m_rows;
};

} // namespace lumora
