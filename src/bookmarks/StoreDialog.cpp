/*
 * Builds a dialog that picks where comments are kept. Two radio buttons choose between a SQLite
 * file and a PostgreSQL server, and each button is followed by its own form, filled from the given
 * location. Only the fields of the checked choice are enabled, and they are kept in step through
 * the file button's toggled signal. Location() reads every field back into a new location.
 */
#include "bookmarks/StoreDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumora {

TStoreDlg::TStoreDlg(const TStoreLocation &location, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Comment store"));
    FileButton = new QRadioButton(QStringLiteral("My own comments (a file on this computer)"), this);
    ServerButton = new QRadioButton(QStringLiteral("A study circle's comments (a PostgreSQL server)"), this);
    PathEdit = new QLineEdit(location.Path, this);
    HostEdit = new QLineEdit(location.Host, this);
    PortBox = new QSpinBox(this);
    // The range 1..65535 is the same as the port check in ParseServerConnection; it is set before
    // the value so that the spin box clamps a recorded port outside it.
    PortBox->setRange(1, 65535);
    PortBox->setValue(location.Port);
    DatabaseEdit = new QLineEdit(location.Database, this);
    UserEdit = new QLineEdit(location.User, this);
    (location.Engine == StoreEngine::SQLite ? FileButton : ServerButton)->setChecked(true);

    auto *file = new QFormLayout;
    file->addRow(QStringLiteral("File"), PathEdit);
    auto *server = new QFormLayout;
    server->addRow(QStringLiteral("Host"), HostEdit);
    server->addRow(QStringLiteral("Port"), PortBox);
    server->addRow(QStringLiteral("Database"), DatabaseEdit);
    server->addRow(QStringLiteral("User"), UserEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FileButton);
    layout->addLayout(file);
    layout->addWidget(ServerButton);
    layout->addLayout(server);
    layout->addWidget(buttons);
    // Both radio buttons share this dialog as parent, so they are mutually exclusive; checking
    // either one toggles FileButton, so one connection covers both.
    connect(FileButton, &QRadioButton::toggled, this, &TStoreDlg::enableFields);
    // setChecked ran before the connection existed, so the first enabled state has to be applied
    // here by hand.
    enableFields();
    resize(460, sizeHint().height());
}

void TStoreDlg::enableFields()
{
    const bool server = ServerButton->isChecked();
    PathEdit->setEnabled(!server);
    // The casts give the braced list a single element type, because the line edits and the spin
    // box are different classes.
    for (QWidget *field : {static_cast<QWidget *>(HostEdit), static_cast<QWidget *>(PortBox),
                           static_cast<QWidget *>(DatabaseEdit), static_cast<QWidget *>(UserEdit)})
        field->setEnabled(server);
}

TStoreLocation TStoreDlg::Location() const
{
    TStoreLocation location;
    location.Engine = ServerButton->isChecked() ? StoreEngine::PostgreSQL : StoreEngine::SQLite;
    // A blank path falls back to the default file. The server fields are read even when SQLite is
    // chosen, while Password and Options stay empty.
    location.Path = PathEdit->text().trimmed().isEmpty() ? DefaultCommentsFile() : PathEdit->text().trimmed();
    location.Host = HostEdit->text().trimmed();
    location.Port = PortBox->value();
    location.Database = DatabaseEdit->text().trimmed();
    location.User = UserEdit->text().trimmed();
    return location;
}

} // namespace lumora
