# The Debian package: `cpack -G DEB` in the build folder (scripts/package does it all).
set(CPACK_PACKAGE_NAME lumika)
set(CPACK_PACKAGE_VENDOR "Lumika maintainers")
set(CPACK_PACKAGE_CONTACT "Lumika maintainers <maintainers@lumika.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated desktop companion with a clock, alarms and notes")
# Debian wants the lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "A small window on the desktop where an animated girl lives and answers
with Japanese voice clips. Around her Lumika keeps a clock with an hourly
chime and spoken time, an alarm, break reminders and weekly and annual
calls, five sticky notes, a schedule calendar, a tarot reading, a talking
calculator, clipboard slots, a launcher row, a CD player and the handling
of files dropped on her. All of its text is Japanese.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lumika)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed under DESTDIR with the prefix /usr, so that the menu entry, which is written when
# installing, names /usr/bin/lumika and not the folder the package is staged in.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link, as dpkg-shlibdeps finds them; the rest are run-time needs
# that no binary links: the sound libraries opened at the first clip, the Japanese faces and
# the desktop tools (xdg-open, xdg-screensaver).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libsdl2-2.0-0, fonts-ipafont-gothic, fonts-ipafont-mincho, xdg-utils")
# qt6-wayland: a Wayland display alone, without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
