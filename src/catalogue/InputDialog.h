#pragma once
// TInputDlg, the number input dialog of the Go to Verse and Go to Page commands:
// a prompt, a field that takes only digits, and the Accept and Cancel buttons.
// The main window creates it once at start-up and calls Ask for each question.
// Owns its controls. Nothing here throws.

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class TInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit TInputDlg(QWidget *parent = nullptr);

    // Shows the dialog modally with `title` as caption, `prompt` above the field
    // and `value` (code page 1256) in the field, all of it selected. True on OK:
    // `value` then holds the field's text in code page 1256, or "1" when the
    // field is empty or blank. False leaves `value` unchanged.
    bool Ask(const QString &title, const QString &prompt, QByteArray &value);
    // The same for a number from low to high: the prompt shows the range as
    // "<prompt>: [low..high]" and OK refuses a number outside it.
    bool AskInRange(const QString &title, const QString &prompt, int low, int high, QByteArray &value);

    // Sets the button captions from the string table in language 0..2.
    void Localise(int language);

    QLabel *PromptLabel;
    QLineEdit *Edit1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    static constexpr int ClientWidth = 322;
    static constexpr int ClientHeight = 113;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    // Edit1's typed characters: true when the key press is consumed here.
    bool Edit1KeyPress(QKeyEvent *event);
    void Edit1Enter();
    void Edit1Edited(const QString &text);
    // Whether the field's answer may be confirmed (it lies in the range asked).
    bool AnswerAccepted() const;
    void UpdateOKBtn();

    bool m_languageToggled = false;
    std::optional<std::pair<int, int>> m_range;
};

} // namespace lumora
