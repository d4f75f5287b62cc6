#pragma once

#include <QMenu>

class QActionGroup;

namespace qv {

// The toolbar menu's "Language" list: every shipped language by its own
// name. Choosing one switches the whole window at once and is remembered
// for the next start.
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void markInstalled();

    QActionGroup *m_languages;
};

} // namespace qv
