#pragma once

#include <QByteArray>
#include <QObject>

namespace qv::sim {

// The ESP32-S3's own boot loader with the application flash behind it, as
// the stand-in esptool writes to it: "write_flash <offset> <size>\n", the
// image's bytes, then "hard_reset\n". The write erases the application
// first, so a write cut off before its end leaves no valid application: the
// chip then stays in its boot loader at every power-up until a whole image
// has been written.
class BootLoader : public QObject {
    Q_OBJECT

public:
    explicit BootLoader(QObject *parent = nullptr);

    // Bytes the host wrote, in any chunking.
    void receive(const QByteArray &bytes);
    // The host closed the port, or the chip restarted: a command half sent
    // is forgotten; the flash keeps what was written.
    void restart();

    // Whether the flash holds a whole application that starts at power-up.
    bool hasApplication() const { return m_hasApplication; }
    // The last image written whole; empty before any.
    const QByteArray &writtenImage() const { return m_writtenImage; }

Q_SIGNALS:
    // A whole image was written.
    void imageWritten(const QByteArray &image);
    // esptool's reset after a whole image: the chip starts it.
    void resetRequested();

private:
    QByteArray m_received;
    qsizetype m_imageSize = -1;
    QByteArray m_image;
    bool m_hasApplication = true;
    QByteArray m_writtenImage;
};

} // namespace qv::sim
