#include "simulator/boot_loader.h"

#include <QList>

namespace qv::sim {

BootLoader::BootLoader(QObject *parent)
    : QObject(parent)
{
}

void BootLoader::restart()
{
    m_received.clear();
    m_imageSize = -1;
    m_image.clear();
}

void BootLoader::receive(const QByteArray &bytes)
{
    m_received += bytes;
    for (;;) {
        if (m_imageSize >= 0 && m_image.size() < m_imageSize) {
            const qsizetype take = qMin(m_imageSize - m_image.size(), m_received.size());
            m_image += m_received.left(take);
            m_received.remove(0, take);
            if (m_image.size() < m_imageSize)
                return;
            m_hasApplication = true;
            m_writtenImage = m_image;
            Q_EMIT imageWritten(m_writtenImage);
        }
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0)
            return;
        const QList<QByteArray> words = m_received.left(end).trimmed().split(' ');
        m_received.remove(0, end + 1);
        bool sizeRead = false;
        const qsizetype size = words.size() == 3 ? words.at(2).toLongLong(&sizeRead) : -1;
        if (words.value(0) == "write_flash" && sizeRead && size >= 0) {
            // The erase comes first: from here on the old application is gone.
            m_hasApplication = false;
            m_imageSize = size;
            m_image.clear();
        } else if (words.value(0) == "hard_reset" && m_imageSize >= 0 && m_image.size() == m_imageSize) {
            Q_EMIT resetRequested();
            return;
        }
    }
}

} // namespace qv::sim
