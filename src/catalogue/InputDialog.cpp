#include "catalogue/InputDialog.h"

#include "foundation/CodePage.h"
#include "foundation/StringTable.h"
#include "catalogue/DigitFilter.h"
#include "catalogue/PromptDialogForm.h"
#include "platform/InputLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace lumora {

namespace {

constexpr int AcceptText = 5098;
constexpr int CancelText = 5044;

// The typed character of a key press, or a null character when the key types
// nothing the field filters: keys without text (arrows, Home, End), Delete,
// Esc (the dialog's own) and shortcuts with Ctrl.
QChar typedCharacter(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QLatin1Char('\b');
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QLatin1Char('\r');
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    if (event.modifiers() & Qt::ControlModifier)
        return {};
    const QString text = event.text();
    return text.isEmpty() ? QChar() : text.front();
}

} // namespace

TInputDlg::TInputDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      PromptLabel(new QLabel(this)),
      Edit1(new QLineEdit(this)),
      OKBtn(new QPushButton(this)),
      CancelBtn(new QPushButton(this))
{
    FormCreate();
}

void TInputDlg::FormCreate()
{
    setObjectName(QStringLiteral("InputDlg"));
    PromptLabel->setObjectName(QStringLiteral("PromptLabel"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    Edit1->installEventFilter(this);
    LayOutPromptDialog(*this, PromptLabel, Edit1, OKBtn, CancelBtn, QSize(ClientWidth, ClientHeight));
    connect(Edit1, &QLineEdit::textEdited, this, &TInputDlg::Edit1Edited);
    connect(Edit1, &QLineEdit::textChanged, this, &TInputDlg::UpdateOKBtn);

    Localise(0);
}

bool TInputDlg::AskInRange(const QString &title, const QString &prompt, int low, int high, QByteArray &value)
{
    m_range = std::make_pair(low, high);
    const auto anyNumber = qScopeGuard([this] {
        m_range.reset();
        UpdateOKBtn();
    });
    return Ask(title, QStringLiteral("%1: [%2..%3]").arg(prompt).arg(low).arg(high), value);
}

bool TInputDlg::AnswerAccepted() const
{
    return !m_range || AnswerInRange(Edit1->text(), m_range->first, m_range->second);
}

void TInputDlg::UpdateOKBtn()
{
    OKBtn->setEnabled(AnswerAccepted());
}

bool TInputDlg::Ask(const QString &title, const QString &prompt, QByteArray &value)
{
    setWindowTitle(title);
    PromptLabel->setText(prompt);
    Edit1->setText(AnsiToWide(value));
    UpdateOKBtn();
    Edit1->selectAll();
    Edit1->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    value = InputAnswer(Edit1->text());
    return true;
}

void TInputDlg::Localise(int language)
{
    OKBtn->setText(LoadText(TextId(AcceptText, language)));
    CancelBtn->setText(LoadText(TextId(CancelText, language)));
}

bool TInputDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1) {
        if (event->type() == QEvent::KeyPress && Edit1KeyPress(static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::FocusIn)
            Edit1Enter();
    }
    return QDialog::eventFilter(watched, event);
}

bool TInputDlg::Edit1KeyPress(QKeyEvent *event)
{
    const QChar typed = typedCharacter(*event);
    if (typed.isNull())
        return false;
    switch (FilterTypedChar(typed)) {
    case TypedCharAction::Keep:
        return false;
    case TypedCharAction::Confirm:
        if (AnswerAccepted())
            accept();
        return true;
    case TypedCharAction::Discard:
        return true;
    }
    return true;
}

void TInputDlg::Edit1Enter()
{
    if (!m_languageToggled) {
        m_languageToggled = true;
        SendInputLanguageToggle();
    }
    // Selected after the focus change is done, so that a mouse click that gave
    // the focus does not undo it.
    QTimer::singleShot(0, Edit1, &QLineEdit::selectAll);
}

void TInputDlg::Edit1Edited(const QString &text)
{
    // Text that arrives without typing (pasted, dropped) keeps only its digits.
    const QString digits = DigitsOnly(text);
    if (digits != text)
        Edit1->setText(digits);
}

} // namespace lumora
