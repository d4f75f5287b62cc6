#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace qv {

// A one-line label drawn literally ("&" is no shortcut marker) and scaled
// down when its box is too narrow, never cut.
class FittedLabel : public QWidget {
    Q_OBJECT

public:
    FittedLabel(const QString &text, const QFont &font, const QColor &colour, Qt::Alignment alignment,
                QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_colour;
    Qt::Alignment m_alignment;
};

} // namespace qv
