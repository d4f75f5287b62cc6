#pragma once

#include "core/serial/serial_port_info.h"

#include <QAbstractButton>

namespace qv {

// One row of the connect screen's port list: the port's description, its
// system name below it, and a USB icon at the right. Clicking it chooses it.
class PortRow : public QAbstractButton {
    Q_OBJECT

public:
    explicit PortRow(const SerialPortInfo &port, QWidget *parent = nullptr);

    const SerialPortInfo &port() const { return m_port; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SerialPortInfo m_port;
};

} // namespace qv
