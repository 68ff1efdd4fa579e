#pragma once
// TStoreDlg: where the comments are kept: the user's own SQLite file, or a
// PostgreSQL server shared by a study circle (host, port, database, user).
// The password is not asked here: the comments window asks for it when the
// server wants one, and it is never stored.

#include "bookmarks/StoreLocation.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace lumora {

class TStoreDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStoreDlg(const TStoreLocation &location, QWidget *parent = nullptr);

    // The location as the dialog shows it.
    TStoreLocation Location() const;

    QRadioButton *FileButton = nullptr, *ServerButton = nullptr;
    QLineEdit *PathEdit = nullptr, *HostEdit = nullptr, *DatabaseEdit = nullptr, *UserEdit = nullptr;
    QSpinBox *PortBox = nullptr;

private:
    void enableFields();
};

} // namespace lumora
