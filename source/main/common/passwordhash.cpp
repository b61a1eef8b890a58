// PBKDF2 password hashes and their constant-time check.
#include "common/passwordhash.h"

#include "common/text.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <cstdint>
#include <optional>

namespace tlv {

namespace {

constexpr std::string_view scheme = "pbkdf2-sha256";
constexpr int saltbytes = 16;
constexpr int keybytes = 32;

struct parsedhash {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// The password's bytes exactly as typed; a blank password gives nothing, so it never matches
// and is never stored.
QByteArray normalised(std::string_view password) {
    if (isblank(password)) return {};
    return QByteArray(password.data(), static_cast<qsizetype>(password.size()));
}

QByteArray derive(const QByteArray& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, keybytes);
}

bool ishex(std::string_view s) {
    if (s.empty() || s.size() % 2) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::optional<parsedhash> parse(std::string_view stored) {
    const std::string text = trimvalue(stored);
    std::string_view s = text;
    if (s.substr(0, scheme.size()) != scheme || s.size() <= scheme.size() || s[scheme.size()] != '$')
        return std::nullopt;
    s.remove_prefix(scheme.size() + 1);
    const size_t a = s.find('$');
    if (a == std::string_view::npos) return std::nullopt;
    const size_t b = s.find('$', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    const std::string_view count = s.substr(0, a), salt = s.substr(a + 1, b - a - 1), key = s.substr(b + 1);
    if (count.empty() || count.size() > 8 || !alldigits(count) || !ishex(salt) || !ishex(key)) return std::nullopt;
    parsedhash h;
    for (char c : count) h.iterations = h.iterations * 10 + (c - '0');
    if (h.iterations < 1000 || h.iterations > password_iterations_most) return std::nullopt;
    h.salt = QByteArray::fromHex(QByteArray(salt.data(), static_cast<qsizetype>(salt.size())));
    h.key = QByteArray::fromHex(QByteArray(key.data(), static_cast<qsizetype>(key.size())));
    if (h.key.size() != keybytes || h.salt.size() < 8) return std::nullopt;
    return h;
}

bool sameinconstanttime(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    std::uint8_t diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<std::uint8_t>(a[i]) ^ static_cast<std::uint8_t>(b[i]);
    return diff == 0;
}

} // namespace

std::string hashpassword(std::string_view password, int iterations) {
    const QByteArray p = normalised(password);
    if (p.isEmpty()) return "";
    QByteArray salt(saltbytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltbytes / 4);
    const QByteArray key = derive(p, salt, iterations);
    return std::string(scheme) + "$" + std::to_string(iterations) + "$" + salt.toHex().toStdString() + "$" +
           key.toHex().toStdString();
}

bool passwordmatches(std::string_view password, std::string_view stored) {
    const QByteArray p = normalised(password);
    if (p.isEmpty()) return false;
    const std::optional<parsedhash> h = parse(stored);
    if (!h) return false;
    return sameinconstanttime(derive(p, h->salt, h->iterations), h->key);
}

bool ispasswordhash(std::string_view stored) { return parse(stored).has_value(); }

} // namespace tlv
