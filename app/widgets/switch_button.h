#pragma once

#include <QAbstractButton>

namespace qv {

// An on/off switch: a rounded track, seed-coloured when on, with a round thumb.
class SwitchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SwitchButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qv
