#pragma once

#include "core/shown_text.h"

#include <QtGlobal>

// The words in which the firmware update's failures are shown to the user,
// by the update dialog and by qvctl alike. Each part of the
// update puts the text of its own failure into the Failure it reports.
namespace qv::failureText {

inline const ShownText serverUnreachable =
    ShownText("qv::UpdateFailure",
              QT_TRANSLATE_NOOP("qv::UpdateFailure",
                                "Could not reach the update server.\nCheck your internet connection and try again."));
inline const ShownText noDevice =
    ShownText("qv::UpdateFailure", QT_TRANSLATE_NOOP("qv::UpdateFailure", "Device is no longer connected."));
inline const ShownText downloadFailed =
    ShownText("qv::UpdateFailure",
              QT_TRANSLATE_NOOP("qv::UpdateFailure",
                                "Error downloading firmware.\nCheck your internet connection and try again."));
inline const ShownText wrongChip = ShownText(
    "qv::UpdateFailure",
    QT_TRANSLATE_NOOP("qv::UpdateFailure", "The downloaded firmware is not for this device.\nPlease contact support."));
inline const ShownText backupFailed = ShownText(
    "qv::UpdateFailure",
    QT_TRANSLATE_NOOP(
        "qv::UpdateFailure",
        "Could not save a backup of your device's settings, so the update did not start.\nThe update log says why."));
inline const ShownText noBootPort = ShownText(
    "qv::UpdateFailure",
    QT_TRANSLATE_NOOP("qv::UpdateFailure",
                      "Could not switch the device to update mode.\nUnplug it, plug it back in and try again."));
inline const ShownText flashFailed =
    ShownText("qv::UpdateFailure",
              QT_TRANSLATE_NOOP(
                  "qv::UpdateFailure",
                  "Could not connect to the device.\nPlease make sure you follow the steps correctly and try again."));
inline const ShownText esptoolMissing =
    ShownText("qv::UpdateFailure",
              QT_TRANSLATE_NOOP("qv::UpdateFailure", "esptool was not found: see \"esptool\" in the README."));
inline const ShownText esptoolDoesNotRun =
    ShownText("qv::UpdateFailure",
              QT_TRANSLATE_NOOP("qv::UpdateFailure", "esptool does not run: see \"esptool\" in the README."));
// Ends every failure after the device left its application, before esptool
// began to change its flash, that does not already tell the user to plug it
// in again.
inline const ShownText replugHint =
    ShownText("qv::UpdateFailure",
              QT_TRANSLATE_NOOP("qv::UpdateFailure", "To bring the device back, unplug it and plug it in again."));
// A write that stopped partway: the device's application is gone, and it
// starts in its boot loader until a whole image is written.
inline const ShownText interruptedWrite = ShownText(
    "qv::UpdateFailure",
    QT_TRANSLATE_NOOP("qv::UpdateFailure",
                      "The update stopped while the firmware was being written.\nThe device will wait in update mode, "
                      "also after you unplug it: \"Connect\" installs the firmware again from the connect screen."));
// The install on a device already waiting in its boot loader, when esptool
// got no answer on its port.
//: %1 is the name of a serial port, such as /dev/ttyACM0
inline const ShownText bootLoaderSilent = ShownText(
    "qv::UpdateFailure",
    QT_TRANSLATE_NOOP("qv::UpdateFailure",
                      "The device did not answer in update mode on %1.\nUnplug it, plug it in again and install "
                      "again. If it still does not answer, hold its BOOT button while you plug it in."));
// An image file chosen by the user that is not built for the device's chip.
inline const ShownText wrongChipFile = ShownText(
    "qv::UpdateFailure",
    QT_TRANSLATE_NOOP("qv::UpdateFailure",
                      "This file is not firmware for this device.\nChoose the firmware image (.bin) made for it."));

} // namespace qv::failureText
