#pragma once

#include "core/tuning/key_mapping.h"

#include <QWidget>

#include <array>

namespace qv {

class PianoKey;

// Twelve keys drawn as the Home page's keyboard draws the buttons, for a
// dialog to show keys as they are or will be; they take no clicks and no
// focus.
class ScaleKeysView : public QWidget {
    Q_OBJECT

public:
    explicit ScaleKeysView(QWidget *parent = nullptr);

    void setKeys(const TwelveKeys &keys);
    PianoKey *key(int index) const { return m_keys.at(std::size_t(index)); }

    QSize sizeHint() const override { return {300, 120}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<PianoKey *, 12> m_keys{};
};

} // namespace qv
