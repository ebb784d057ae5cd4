#pragma once

// The window on a machine without Liberation Sans: a test fontconfig configuration, made
// before the application starts, hides it (and any other family named) from Qt.

#include <initializer_list>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tovrane::window_test {

inline bool HideFamilies(std::initializer_list<const char*> families) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray rejected;
    for (const char* family : families)
        rejected += QByteArray("<pattern><patelt name=\"family\"><string>") + family +
                    "</string></patelt></pattern>";
    file.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
        "<selectfont><rejectfont>" +
        rejected + "</rejectfont></selectfont></fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", path.toLocal8Bit());
    return true;
}

} // namespace tovrane::window_test
