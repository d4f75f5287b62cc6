#!/bin/sh
# Fails unless the program given loads the core library and no Qt GUI module.
deps=$(ldd "$1") || exit 1
echo "$deps" | grep -q 'libQvCore\.so' || { echo "libQvCore is not loaded"; exit 1; }
if echo "$deps" | grep -E 'libQt6(Gui|Widgets)|libApp\.so'; then
    exit 1
fi
exit 0
