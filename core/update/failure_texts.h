#pragma once

#include <QString>

// The words in which the firmware update's failures are shown to the user,
// by the update dialog and by qvctl alike. Each part of the
// update puts the text of its own failure into the Failure it reports.
namespace qv::failureText {

inline const QString serverUnreachable =
    QStringLiteral("Could not reach the update server.\nCheck your internet connection and try again.");
inline const QString noDevice = QStringLiteral("Device is no longer connected.");
inline const QString downloadFailed =
    QStringLiteral("Error downloading firmware.\nCheck your internet connection and try again.");
inline const QString wrongChip =
    QStringLiteral("The downloaded firmware is not for this device.\nPlease contact support.");
inline const QString backupFailed = QStringLiteral(
    "Could not save a backup of your device's settings, so the update did not start.\nThe update log says why.");
inline const QString noBootPort =
    QStringLiteral("Could not switch the device to update mode.\nUnplug it, plug it back in and try again.");
inline const QString flashFailed =
    QStringLiteral("Could not connect to the device.\nPlease make sure you follow the steps correctly and try again.");
inline const QString esptoolMissing = QStringLiteral("esptool was not found: see \"esptool\" in the README.");
inline const QString esptoolDoesNotRun = QStringLiteral("esptool does not run: see \"esptool\" in the README.");
// Ends every failure after the device left its application, before esptool
// began to change its flash, that does not already tell the user to plug it
// in again.
inline const QString replugHint = QStringLiteral("To bring the device back, unplug it and plug it in again.");
// A write that stopped partway: the device's application is gone, and it
// starts in its boot loader until a whole image is written.
inline const QString interruptedWrite =
    QStringLiteral("The update stopped while the firmware was being written.\nThe device will wait in update mode, "
                   "also after you unplug it: \"Connect\" installs the firmware again from the connect screen.");
// The install on a device already waiting in its boot loader, when esptool
// got no answer on its port; %1 is the port.
inline const QString bootLoaderSilent =
    QStringLiteral("The device did not answer in update mode on %1.\nUnplug it, plug it in again and install "
                   "again. If it still does not answer, hold its BOOT button while you plug it in.");
// An image file chosen by the user that is not built for the device's chip.
inline const QString wrongChipFile =
    QStringLiteral("This file is not firmware for this device.\nChoose the firmware image (.bin) made for it.");

} // namespace qv::failureText
