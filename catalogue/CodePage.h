// The single-byte code page of the data file and of the engine's texts: windows-1250.
// Texts cross between QString and the code page here, once, at the border.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// A character the code page lacks becomes the substitute byte 0x1A, which no expression accepts.
std::string ToCodePage(QStringView text);
QString FromCodePage(QByteArrayView bytes);
// The same written at `out`, which has room for a character per byte; gives the end of what it wrote.
QChar* FromCodePage(QByteArrayView bytes, QChar* out);
// The text in the code page, or nothing when a character of it has no place there.
std::optional<QByteArray> ToCodePageExactly(QStringView text);
