#pragma once

#include <QtGlobal>

namespace qv {

// One of the twelve note buttons: its scale value and its on/off state.
struct ButtonModel {
    qint64 value = -50;
    qint64 stat = 0; // 1 = on, any other value = off

    bool operator==(const ButtonModel &) const = default;
};

} // namespace qv
