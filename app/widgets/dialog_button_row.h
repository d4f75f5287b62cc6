#pragma once

#include <QWidget>

class QPushButton;

namespace qv {

// The row that ends every editing dialog: "Cancel" (outlined, left) and
// "Save" (filled with the seed colour, right), equal width, 8 apart.
class DialogButtonRow : public QWidget {
    Q_OBJECT

public:
    explicit DialogButtonRow(QWidget *parent = nullptr);

    // A button in the outlined look of "Cancel", for dialogs that end otherwise.
    static QPushButton *outlinedButton(const QString &text, QWidget *parent);
    // A button in the filled look of "Save", for a screen's primary action.
    static QPushButton *filledButton(const QString &text, QWidget *parent);

    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *saveButton() const { return m_save; }

Q_SIGNALS:
    void cancelClicked();
    void saveClicked();

private:
    QPushButton *m_cancel;
    QPushButton *m_save;
};

} // namespace qv
