#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace qv {

class AppState;
class SerialManager;

// "Save configuration…" (Ctrl+S) and "Open configuration…" (Ctrl+O): the
// desktop's file chooser, then the file written, or read and shown in the
// preview before anything is sent. Both need a controller and are disabled
// without one.
class ConfigurationActions : public QObject {
    Q_OBJECT

public:
    // Dialogs are shown over dialogHost.
    ConfigurationActions(SerialManager &serialManager, AppState &appState, QWidget *dialogHost,
                         QObject *parent = nullptr);

    QAction *saveAction() const { return m_save; }
    QAction *openAction() const { return m_open; }
    QList<QAction *> actions() const { return {m_save, m_open}; }

    // Writes the controller's configuration to path, or says why not.
    void saveTo(const QString &path);
    // Reads path and shows its preview, or why it is refused; nothing is sent.
    void open(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The file chooser's filter for configuration files.
    static QString fileFilter();
    void retranslate();
    void chooseFileToSave();
    void chooseFileToOpen();
    void takeBackTheKeyboard();
    void refresh();
    bool hasController() const;

    SerialManager &m_serialManager;
    AppState &m_appState;
    QWidget *m_dialogHost;
    QAction *m_save;
    QAction *m_open;
    // Where the chooser opens: the folder of the last file, else Documents.
    QString m_folder;
};

} // namespace qv
