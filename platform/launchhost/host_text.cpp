#include "host_text.h"

#include <QStringDecoder>

#include <iconv.h>

namespace lumika::launchhost {
namespace {

bool isUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

QString fromCp932(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    std::string out(bytes.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != std::size_t(-1))
            break;
        // A byte that CP932 cannot read stands for itself as a replacement character.
        if (outLeft < 3)
            break;
        const char replacement[] = "\xEF\xBF\xBD";
        for (char c : std::string_view(replacement, 3))
            *dst++ = c;
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    return QString::fromUtf8(out.data(), qsizetype(dst - out.data()));
}

bool isSjisLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

QString textFromBytes(std::string_view bytes) {
    if (isUtf8(bytes))
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return fromCp932(bytes);
}

std::string bytesFromText(const QString& text) {
    return text.toUtf8().toStdString();
}

std::size_t cutLength(std::string_view bytes, std::size_t max) {
    if (bytes.size() <= max)
        return bytes.size();
    const bool utf8 = isUtf8(bytes);
    std::size_t n = 0;
    while (n < bytes.size()) {
        std::size_t step = 1;
        auto c = static_cast<unsigned char>(bytes[n]);
        if (utf8) {
            while (n + step < bytes.size() &&
                   (static_cast<unsigned char>(bytes[n + step]) & 0xC0) == 0x80)
                ++step;
        } else if (isSjisLead(c) && n + 1 < bytes.size()) {
            step = 2;
        }
        if (n + step > max)
            break;
        n += step;
    }
    return n;
}

} // namespace lumika::launchhost
